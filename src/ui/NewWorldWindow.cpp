/*
 * Shows the price of a locked factory and passes the enter click on to FactoryMgr. OpenWindow
 * opens the window before writing its texts and button state, so every showing replaces what the
 * last one left. The click itself neither checks the cost nor closes the window.
 */
#include "ui/NewWorldWindow.h"

#include "data/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "ui/TermBinding.h"
#include "ui/WindowMgr.h"

namespace Kiln {

void NewWorldWindow::LoadFields(const engine::FieldReader& fields) {
    mTextInfo = fields.ComponentRef<engine::Text>("mTextInfo");
    mTextCost = fields.ComponentRef<engine::Text>("mTextCost");
    mBtnEnter = fields.ComponentRef<engine::Button>("mBtnEnter");
}

void NewWorldWindow::InitCtrl() {
    BindTermTexts(gameObject());
}

void NewWorldWindow::OpenWindow(bool canUnlock, double cost) {
    Brisk::WindowMgr::Instance().OpenWindow<NewWorldWindow>();
    Brisk::Util::SetText(mTextInfo, TermOr("NewWorld_Info", kInfoText));
    if (mBtnEnter) mBtnEnter->SetInteractable(canUnlock);
    // Without a data manager the cost is shown without decimals.
    const bool showDecimal = DataMgr::HasInstance() && DataMgr::Instance()->mShowDecimal;
    Brisk::Util::SetText(mTextCost, Brisk::Util::ShortStr(cost, showDecimal));
}

void NewWorldWindow::InitMsg() {
    mHooks.OnClick(mBtnEnter, [this] { OnEnterClick(); });
}

void NewWorldWindow::ClearMsg() {
    mHooks.Clear();
}

void NewWorldWindow::OnEnterClick() {
    // Can only be reached by a click while canUnlock was true at opening, since the button is
    // otherwise not interactable.
    FactoryMgr::Instance().UnlockCurWorld();
}

}  // namespace Kiln
