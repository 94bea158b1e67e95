/*
 * Turns offline seconds into a coin offer and pays it out doubled for a video or tripled for
 * diamonds. OpenWindow works out the offer, records it in the static last values and has Fill put
 * it on an existing window before opening. The video and diamond paths both end in Collect, which
 * multiplies the stored reward, and then close the window; the close button skips Collect, so the
 * offer is dropped.
 */
#include "ui/OfflineWindow.h"

#include <cmath>
#include <string>

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/OfflineIncome.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "meta/RateMgr.h"
#include "ui/CoinFeedback.h"
#include "ui/MsgTipWindow.h"
#include "ui/TermBinding.h"
#include "ui/WindowMgr.h"

namespace Kiln {

namespace {
constexpr int kFlyingCoins = 20;
}  // namespace

void OfflineWindow::OpenWindow(std::int64_t secs) {
    IOfflineIncome* income = IOfflineIncome::Instance();
    // For example, 3600 seconds at 2.5 per second offer 9000. A missing income source or a zero or
    // negative time gives 0, which the next line turns away.
    const double offer = income && secs > 0 ? income->IncomeBasePerSec() * static_cast<double>(secs) : 0.0;
    // Returns before the last values are written, so a refused opening leaves those of the
    // previous offer in place.
    if (!std::isfinite(offer) || offer <= 0.0) return;
    sLastSeconds = secs;
    sLastReward = offer;
    engine::Log::Info("OfflineWindow " + std::to_string(secs) + " s offers " + Brisk::Util::ShortStr(offer));
    if (OfflineWindow* window = Instance()) {
        window->Fill(offer);
        Brisk::WindowMgr::Instance().OpenWindow<OfflineWindow>();
        return;
    }
    Brisk::WindowMgr::Instance().OpenWindow("OfflineWindow");
}

void OfflineWindow::Fill(double offer) {
    reward = offer;
    const DataMgr* data = DataMgr::Instance();
    if (txtCount) txtCount->SetText(Brisk::Util::ShortStr(reward, data->mShowDecimal));
    if (txtCost) txtCost->SetText(std::to_string(diamondCost));
    // Read at every opening: the remote configuration may switch diamonds on after start-up.
    if (btnDiamond) btnDiamond->gameObject().SetActive(data->mEnableDiamond);
    // A video click leaves this button disabled and a successful video closes the window without
    // enabling it, so each new offer has to switch it back on.
    if (btnAD) btnAD->SetInteractable(true);
}

void OfflineWindow::LoadFields(const engine::FieldReader& fields) {
    btnClose = fields.ComponentRef<engine::Button>("btnClose");
    txtCount = fields.ComponentRef<engine::Text>("txtCount");
    btnAD = fields.ComponentRef<engine::Button>("btnAD");
    btnDiamond = fields.ComponentRef<engine::Button>("btnDiamond");
    txtCost = fields.ComponentRef<engine::Text>("txtCost");
}

void OfflineWindow::InitCtrl() {
    BindTermTexts(gameObject());
    if (btnDiamond) btnDiamond->gameObject().SetActive(DataMgr::Instance()->mEnableDiamond);
}

void OfflineWindow::InitMsg() {
    mHooks.OnClick(btnClose, [this] { OnCloseClick(); });
    mHooks.OnClick(btnAD, [this] { OnADClick(); });
    mHooks.OnClick(btnDiamond, [this] { OnDiamondClick(); });
}

void OfflineWindow::ClearMsg() {
    mHooks.Clear();
}

void OfflineWindow::OnCloseClick() {
    CloseWindow();
    // Asked only after the window has closed, and only when mIsShowRateWindow is true.
    if (RateMgr::HasInstance() && RateMgr::Instance()->mIsShowRateWindow())
        DataMgr::Instance()->ShowIntertitialAd();
}

void OfflineWindow::OnADClick() {
    // Until the video answers, a second tap would ask for a second video and pay twice.
    if (btnAD) btnAD->SetInteractable(false);
    // Both callbacks look the window up again instead of capturing it, because the answer comes
    // later and the window may be gone by then. In that case nothing is paid.
    DataMgr::Instance()->ShowRewardAD(
        kAdName,
        [] {
            if (OfflineWindow* window = Instance()) window->SuccessAD();
        },
        [] {
            // The video failed, so the button works again and the player can retry.
            if (OfflineWindow* window = Instance(); window && window->btnAD)
                window->btnAD->SetInteractable(true);
        });
}

void OfflineWindow::SuccessAD() {
    Collect(2);
    CloseWindow();
}

void OfflineWindow::OnDiamondClick() {
    DataMgr* data = DataMgr::Instance();
    // Exactly diamondCost is enough: with the default 50, a balance of 50 pays and 49 shows the
    // tip and leaves the window open.
    if (data->mDiamond() < diamondCost) {
        Brisk::MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    data->AddDiamond(-diamondCost);
    Collect(3);
    CloseWindow();
}

// The factor covers the whole payout, not an extra on top: a reward of 9000 with mul 2 adds 18000
// coins. The coins fly from the window's own position.
void OfflineWindow::Collect(int mul) {
    CoinMgr::Instance()->AddCoin(reward * mul);
    CoinFeedback(kFlyingCoins, transform().position());
}

}  // namespace Kiln
