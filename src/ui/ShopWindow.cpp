/*
 * Keeps the two shop groups up to date while the window lives: their lists are refreshed before
 * opening, on a diamond change and from a countdown ticked by LogicUpdate. LoadFields has to run
 * before InitCtrl, which builds a group just for those objects the template supplied.
 */
#include "ui/ShopWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/messages/EventManager.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
constexpr float kRefreshPeriod = 0.5f;
}  // namespace

void ShopWindow::LoadFields(const engine::FieldReader& fields) {
    btnClose = fields.ComponentRef<engine::Button>("btnClose");
    timeWarpGO = fields.Object("timeWarpGO");
    boostGO = fields.Object("boostGO");
}

void ShopWindow::InitCtrl() {
    BindTermTexts(gameObject());
    if (timeWarpGO) timeWarpGroup = std::make_unique<TimeWarpGroup>(timeWarpGO);
    if (boostGO) boostGroup = std::make_unique<BoostGroup>(boostGO);
    // The callback captures this; the window owns the countdown, so the callback is destroyed
    // along with it.
    mRefresh = std::make_unique<Brisk::CountDown>(kRefreshPeriod, [this] { RefreshList(); });
}

void ShopWindow::LogicUpdate() {
    if (mRefresh) mRefresh->Tick();
}

void ShopWindow::RefreshList() {
    if (timeWarpGroup) timeWarpGroup->RefreshList();
    if (boostGroup) boostGroup->RefreshList();
}

void ShopWindow::InitMsg() {
    mHooks.OnClick(btnClose, [this] { OnCloseClick(); });
    Brisk::EventManager::AddListener(this, &ShopWindow::OnDiamondChange);
}

// Undoes InitMsg; the listener is removed with the same object and method it was added with.
void ShopWindow::ClearMsg() {
    mHooks.Clear();
    Brisk::EventManager::RemoveListener(this, &ShopWindow::OnDiamondChange);
}

void ShopWindow::OnCloseClick() {
    engine::Log::Info("OnCloseClick");
    CloseWindow();
}

}  // namespace Kiln
