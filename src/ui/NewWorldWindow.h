#pragma once

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kiln {

/// Shown over a factory that is still locked, with its price and the button that unlocks it.
/// It has no close button: the factory scene closes it once the factory is unlocked.
class NewWorldWindow : public Brisk::BaseWindowWrapper<NewWorldWindow> {
public:
    static constexpr const char* kInfoText = "COMPLETE World\nTO ENTER\nNext World!";

    engine::Text* mTextInfo = nullptr;
    engine::Text* mTextCost = nullptr;
    engine::Button* mBtnEnter = nullptr;

    /// Opens first, then fills the texts; the enter button works only when `canUnlock`.
    void OpenWindow(bool canUnlock, double cost);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LoadFields(const engine::FieldReader& fields) override;

    void OnEnterClick();

private:
    UiHooks mHooks;
};

}  // namespace Kiln
