#pragma once

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
}

namespace Kiln {

/// The rating prompt: yes opens the platform's rating page, both answers close it.
class RateWindow : public Brisk::BaseWindowWrapper<RateWindow> {
public:
    static constexpr const char* kYesPath = "Root/BG/btnYes";
    static constexpr const char* kNoPath = "Root/BG/btnNo";

    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnYes();
    void OnNo();

private:
    UiHooks mHooks;
};

}  // namespace Kiln
