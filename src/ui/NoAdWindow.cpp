/*
 * Shows two ad-free offers as disabled buttons and keeps the temporary one's text in step with the
 * time left. OnPreOpen fills the view once, then LogicUpdate ticks a countdown whose callback runs
 * RefreshView again. InitCtrl must run before the ticking starts, as it creates that countdown.
 */
#include "ui/NoAdWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "meta/NoAdMgr.h"
#include "ui/TermBinding.h"
#include "ui/TzButton.h"

namespace Kiln {

namespace {
// Seconds between two refreshes of the view.
constexpr float kRefreshPeriod = 0.5f;
}  // namespace

void NoAdWindow::LoadFields(const engine::FieldReader& fields) {
    btnTmpNoAd = fields.ComponentRef<Brisk::TzButton>("btnTmpNoAd");
    btnForeverNoAd = fields.ComponentRef<Brisk::TzButton>("btnForeverNoAd");
    txtTmpNoAdPrice = fields.ComponentRef<engine::Text>("txtTmpNoAdPrice");
    txtForeverNoAdPrice = fields.ComponentRef<engine::Text>("txtForeverNoAdPrice");
    txtNotAvailable = fields.ComponentRef<engine::Text>("txtNotAvailable");
    btnRestore = fields.ComponentRef<engine::Button>("btnRestore");
    btnClose = fields.ComponentRef<engine::Button>("btnClose");
}

void NoAdWindow::InitCtrl() {
    BindTermTexts(gameObject());
    mCountDown = std::make_unique<Brisk::CountDown>(
        kRefreshPeriod, [this] { RefreshView(); }, "");
}

// Refreshes at once, so the window does not appear with old texts while waiting for the first
// countdown callback.
void NoAdWindow::OnPreOpen() {
    if (btnRestore) btnRestore->gameObject().SetActive(false);
    RefreshView();
}

void NoAdWindow::LogicUpdate() {
    if (mCountDown) mCountDown->Tick();
}

// No purchase or restore flow exists here: the offers stay visible but disabled, and only
// closing is wired.
void NoAdWindow::InitMsg() {
    mHooks.OnClick(btnClose, [this] { OnCloseClick(); });
}

void NoAdWindow::RefreshView() {
    // The fixed price is written first and replaced below only while a temporary ad-free period
    // runs: with 90 seconds left the text becomes that time, with 0 left or the permanent state it
    // stays the price.
    if (txtTmpNoAdPrice) txtTmpNoAdPrice->SetText(TmpNoAdDesc);
    if (txtForeverNoAdPrice) txtForeverNoAdPrice->SetText(ForeverNoAdDesc);
    // Without a manager the time left counts as 0, which leaves the price showing.
    const double left = NoAdMgr::HasInstance() ? NoAdMgr::Instance()->LeftTimeOfNoAd() : 0.0;
    const bool forever = NoAdMgr::HasInstance() && NoAdMgr::Instance()->IsNoAdForever();
    if (!forever && left > 0.0 && txtTmpNoAdPrice)
        txtTmpNoAdPrice->SetText(Brisk::Util::GetTimeDesc(left, true));
    if (btnTmpNoAd) btnTmpNoAd->SetInteractable(false);
    if (btnForeverNoAd) btnForeverNoAd->SetInteractable(false);
    if (txtNotAvailable) txtNotAvailable->SetText(engine::Localization::Translate(kNotAvailable));
}

}  // namespace Kiln
