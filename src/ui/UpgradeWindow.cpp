/*
 * Runs the research window and its two tabs. InitCtrl finds the controls and builds the tabs,
 * OnPreOpen fills them and OnClose detaches their titles; InitMsg attaches the close button and
 * the change listeners, and ClearMsg removes them. Research, coin and diamond changes all end in
 * RefreshRows, which passes them to both tabs, where rows that are not active are skipped.
 * upgradeType records the open tab and is not reset on close, so the same window reopens on the
 * tab last used.
 */
#include "ui/UpgradeWindow.h"

#include "data/DataMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/Send.h"
#include "ui/TermBinding.h"
#include "ui/UpgradePanelProxy.h"

namespace Kiln {

namespace {
engine::GameObject* At(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}
engine::Button* ButtonAt(engine::Transform& root, std::string_view path) {
    engine::GameObject* go = At(root, path);
    return go ? go->GetComponent<engine::Button>() : nullptr;
}
std::unique_ptr<UpgradePanelProxy> MakeTab(engine::Transform& root, std::string_view tab,
                                           std::string_view title, UpgradeType type) {
    engine::GameObject* go = At(root, tab);
    // A missing tab object gives no proxy, hence the null checks in the loops below; a missing
    // title button still gives a working list.
    return go ? std::make_unique<UpgradePanelProxy>(*go, ButtonAt(root, title), type) : nullptr;
}
}  // namespace

// Defined here because the unique_ptr members need UpgradePanelProxy to be a complete type, and
// the header only declares it.
UpgradeWindow::UpgradeWindow() = default;

UpgradeWindow::~UpgradeWindow() {
    // Covers a window destroyed without ClearMsg, whose listeners would otherwise keep pointing at
    // it.
    Unsubscribe();
}

void UpgradeWindow::InitCtrl() {
    BindTermTexts(gameObject());
    btnClose = ButtonAt(transform(), "Root/BG/btnClose");
    common = MakeTab(transform(), "Root/BG/Common", "Root/BG/btnCommon", UpgradeType::Common);
    epic = MakeTab(transform(), "Root/BG/Epic", "Root/BG/btnEpic", UpgradeType::Epic);
}

void UpgradeWindow::OnPreOpen() {
    for (UpgradePanelProxy* tab : {common.get(), epic.get()}) {
        if (!tab) continue;
        tab->Show(upgradeType);
        tab->SetData();
    }
    // Started after SetData has set the totals; the routine itself waits one frame before moving
    // the lists.
    StartRoutine(ScrollToTopNextFrame(), "UpgradeScrollTop");
    BaseWindow::OnPreOpen();
}

engine::Routine UpgradeWindow::ScrollToTopNextFrame() {
    co_await engine::NextFrame{};
    // The content's top at the view's top, set directly: while the window scales in from
    // nothing, the scroll view's normalised position has no size to work with.
    for (UpgradePanelProxy* tab : {common.get(), epic.get()}) {
        if (!tab || !tab->SR || !tab->SR->content) continue;
        // Stopped first, so that leftover scrolling does not carry the content away from the top
        // again.
        tab->SR->StopMovement();
        tab->SR->content->SetAnchoredPosition(engine::Vec2(0.f));
    }
}

void UpgradeWindow::OnClose() {
    for (UpgradePanelProxy* tab : {common.get(), epic.get()})
        if (tab) tab->ClearData();
    BaseWindow::OnClose();
}

void UpgradeWindow::ChangeUpgradeType(UpgradeType type) {
    // The open tab's rows already follow changes, so choosing it again needs no work.
    if (type == upgradeType) return;
    upgradeType = type;
    for (UpgradePanelProxy* tab : {common.get(), epic.get()})
        if (tab) tab->Show(type);
    // A hidden tab's rows are not refreshed: the one coming into view catches up now.
    RefreshRows();
}

void UpgradeWindow::RefreshRows() {
    for (UpgradePanelProxy* tab : {common.get(), epic.get()})
        if (tab) tab->RefreshList();
}

void UpgradeWindow::InitMsg() {
    // InitCtrl has to run first: OnClick silently skips a null button.
    mHooks.OnClick(btnClose, [this] { CloseWindow(); });
    Brisk::Send::RegisterMsg(Brisk::SendType::ResearchRefresh, this, &UpgradeWindow::UpgradeRefresh);
    Brisk::EventManager::AddListener(this, &UpgradeWindow::OnCoinChange);
    // A lambda cannot be named again for removal, so its token is kept; the two listeners above
    // are removed by object and method.
    mDiamondToken = DataMgr::Instance()->OnDiamondChange0.Connect([this] { RefreshRows(); });
    mSubscribed = true;
}

void UpgradeWindow::ClearMsg() {
    mHooks.Clear();
    Unsubscribe();
}

void UpgradeWindow::Unsubscribe() {
    // ClearMsg and the destructor both come here, and the flag lets just the first of them remove
    // the listeners.
    if (!mSubscribed) return;
    mSubscribed = false;
    Brisk::Send::UnregisterMsg(Brisk::SendType::ResearchRefresh, this, &UpgradeWindow::UpgradeRefresh);
    Brisk::EventManager::RemoveListener(this, &UpgradeWindow::OnCoinChange);
    // The window may be destroyed after DataMgr; with no instance left there is no signal to
    // leave.
    if (DataMgr::HasInstance()) DataMgr::Instance()->OnDiamondChange0.Disconnect(mDiamondToken);
}

void UpgradeWindow::UpgradeRefresh(const Brisk::BroadcastArgs&) {
    RefreshRows();
}

void UpgradeWindow::OnCoinChange(const Brisk::LGCoinChange&) {
    RefreshRows();
}

}  // namespace Kiln
