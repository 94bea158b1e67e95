#pragma once

#include "framework/messages/LogicEvents.h"
#include "framework/serialization/FlashType2String.h"
#include "ui/BaseWindowWrapper.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Kiln {

/// A line of hint text under the top bar ("Tap to speed up!"), shown and hidden by LGFlashTxt.
/// Open for the whole run; only its text holder comes and goes, and it takes no touches.
class FlashTxtWindow : public Brisk::BaseWindowWrapper<FlashTxtWindow> {
public:
    /// Kinds a template can give a text for (0 .. kAuthoredKinds - 1).
    static constexpr int kAuthoredKinds = 8;

    /// Kind -> text; a text that is a term shows translated.
    Brisk::FlashType2String mFlashType2String;
    engine::Transform* mTxtParent = nullptr;
    engine::Text* mTxt = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LoadFields(const engine::FieldReader& fields) override;

    void OnFlashTxt(const Brisk::LGFlashTxt& evt);

private:
    void ShowHolder(bool shown);
};

}  // namespace Kiln
