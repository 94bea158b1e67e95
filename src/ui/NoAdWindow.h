#pragma once

#include <memory>

#include "framework/timing/CountDown.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Brisk {
class TzButton;
}

namespace Kiln {

/// The two ad-free offers. This game has no purchase service, so both offers show their price
/// but cannot be bought, and say so; the window follows the ad-free state twice a second.
class NoAdWindow : public Brisk::BaseWindowWrapper<NoAdWindow> {
public:
    static constexpr const char* TmpNoAdDesc = "$2.99";
    static constexpr const char* ForeverNoAdDesc = "$4.99";
    /// Shown under the offers while no purchase can be made.
    static constexpr const char* kNotAvailable = "Purchases are not available";

    Brisk::TzButton* btnTmpNoAd = nullptr;
    Brisk::TzButton* btnForeverNoAd = nullptr;
    engine::Text* txtTmpNoAdPrice = nullptr;
    engine::Text* txtForeverNoAdPrice = nullptr;
    engine::Text* txtNotAvailable = nullptr;
    engine::Button* btnRestore = nullptr;
    engine::Button* btnClose = nullptr;
    std::unique_ptr<Brisk::CountDown> mCountDown;

    void LoadFields(const engine::FieldReader& fields) override;
    void InitCtrl() override;
    void OnPreOpen() override;
    void LogicUpdate() override;
    void InitMsg() override;
    void ClearMsg() override { mHooks.Clear(); }
    void RefreshView();
    void OnCloseClick() { CloseWindow(); }

private:
    UiHooks mHooks;
};

}  // namespace Kiln
