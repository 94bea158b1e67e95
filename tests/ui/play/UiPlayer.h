#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/CommonBtn.h"
#include "ui/MainBottomView.h"
#include "ui/MainWindow.h"
#include "ui/NewFloorWindow.h"
#include "ui/RateWindow.h"
#include "ui/TzButton.h"
#include "ui/play/ScreenPointer.h"

namespace Kiln::test {

/// A player who sees the screen and uses only the mouse. On each turn it makes one click, by
/// what the controls show: it dismisses a pop-up by its own button (new floor: OK, rating: No),
/// else unlocks the next factory once that button is active, else takes the first upgrade that
/// is payable with coins (active, no video badge) in the order merge, summon, jump board, layout.
/// Once the layout button reads "Max" the board is built: it saves for the unlock and only waits.
class UiPlayer {
public:
    explicit UiPlayer(ScreenPointer& mouse) : mMouse(mouse) {}

    /// One turn; names the control clicked ("" when it waited).
    std::string Turn() {
        if (NewFloorWindow* floor = NewFloorWindow::Instance(); floor && floor->hasOpen)
            return Click(floor->btnOK, "new floor OK");
        if (RateWindow* rate = RateWindow::Instance(); rate && rate->hasOpen)
            return Click(rate->btnNo, "rating No");
        MainWindow* window = MainWindow::Instance();
        if (!window || !window->hasOpen || !window->_mMainBottomView) return "";
        MainBottomView& bottom = *window->_mMainBottomView;
        if (Usable(bottom.mBtnUnlock)) return Click(bottom.mBtnUnlock, "unlock");
        if (bottom.cBtnLayout && bottom.cBtnLayout->txtCost &&
            bottom.cBtnLayout->txtCost->text() == engine::Localization::Translate("Max"))
            return "";
        const struct {
            CommonBtn* button;
            const char* name;
        } upgrades[] = {{bottom.cBtnMerge, "merge"},
                        {bottom.cBtnRunner, "summon"},
                        {bottom.cBtnPin, "jump board"},
                        {bottom.cBtnLayout, "layout"}};
        for (const auto& u : upgrades)
            if (Payable(u.button)) return Click(u.button->btnMain, u.name);
        return "";
    }

private:
    static bool Usable(const engine::Selectable* control) {
        return control && control->gameObject().activeInHierarchy() && control->IsInteractable();
    }
    static bool Payable(const CommonBtn* button) {
        if (!button || !Usable(button->btnMain)) return false;
        return !(button->goADInfo && button->goADInfo->activeInHierarchy());
    }
    std::string Click(const engine::Component* control, const char* name) {
        return mMouse.ClickOn(control) ? name : "";
    }

    ScreenPointer& mMouse;
};

}  // namespace Kiln::test
