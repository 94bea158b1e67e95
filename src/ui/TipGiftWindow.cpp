/*
 * Runs the gift from the draw of its amount to the payout. OpenWindow stores the amount in reward
 * and passes the tip to the base, which leads to OnPreOpen to fill the texts and start the wait
 * for the free button. OK pays the amount, a watched video pays it times adMul, and both go
 * through Pay, which also closes the window. Texts and payment read the same stored reward, so the
 * player gets what was shown.
 */
#include "ui/TipGiftWindow.h"

#include "data/DataMgr.h"
#include "data/refs/RefTipGift.h"
#include "economy/CoinMgr.h"
#include "engine/core/Log.h"
#include "framework/util/Util.h"
#include "meta/TipGift.h"
#include "ui/CoinFeedback.h"

namespace Kiln {

namespace {
constexpr int kFlyingCoins = 10;
}  // namespace

bool TipGiftWindow::OpenWindow(TipInfo* tip) {
    // The amount is drawn before the window shows it.
    if (auto* gift = dynamic_cast<TipGiftInfo*>(tip)) reward = gift->GetRewardCount();
    return OpenTyped(tip, tipGiftInfo, "tipGiftInfo cant be null");
}

void TipGiftWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    imgRewardIcon = Control<engine::Image>("Root/BG/imgRewardIcon");
    imgCountIcon = Control<engine::Image>("Root/BG/txtCount/Iamge");
    txtDesc = Control<engine::Text>("Root/BG/txtDesc");
    txtRewardCount = Control<engine::Text>("Root/BG/txtCount");
    btnAD = Control<engine::Button>("Root/BG/btnAD");
    imgAD = Control<engine::Image>("Root/BG/btnAD/layout/icon");
    txtAdMul = Control<engine::Text>("Root/BG/btnAD/layout/txtMul");
    txtADReward = Control<engine::Text>("Root/BG/btnAD/txtCount");
    if (txtAdMul) txtAdMul->SetText("x" + Brisk::Util::ShortStr(adMul));
}

// Every opening, a swap to a new gift included, hides the free button for its two seconds.
void TipGiftWindow::OnPreOpen() {
    TipInfoWindow::OnPreOpen();
    if (btnOK) btnOK->gameObject().SetActive(false);
    if (btnAD) btnAD->SetInteractable(true);
    // A swap comes here while the previous wait may still run. Left alone, a wait begun 1.5
    // seconds earlier would show the button after 0.5 seconds instead of 2.
    if (coDelay) StopRoutine(coDelay);
    coDelay = StartRoutine(DelayFree(), "TipGiftDelay");
}

engine::Routine TipGiftWindow::DelayFree() {
    co_await engine::WaitSeconds{kFreeDelay};
    // The wait is over, so the handle is emptied before OnPreOpen or OnPreClose could try to stop
    // a finished routine.
    coDelay = {};
    if (btnOK) btnOK->gameObject().SetActive(true);
}

void TipGiftWindow::OnPreClose() {
    if (coDelay) StopRoutine(coDelay);
    coDelay = {};
    TipInfoWindow::OnPreClose();
    // The base has just recycled the tip this pointer also refers to.
    tipGiftInfo = nullptr;
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow::InitMsg();
    mHooks.OnClick(btnAD, [this] { OnADClick(); });
}

void TipGiftWindow::Refresh() {
    if (!tipGiftInfo) return;
    const bool decimal = DataMgr::Instance()->mShowDecimal;
    SetText(txtTitle, "RANDOM GIFT");
    if (imgIcon) imgIcon->sprite = tipGiftInfo->TipSprite();
    if (tipGiftInfo->refTipGift) SetText(txtDesc, tipGiftInfo->refTipGift->Desc);
    if (txtRewardCount) txtRewardCount->SetText(Brisk::Util::ShortStr(reward, decimal));
    if (txtADReward) txtADReward->SetText(Brisk::Util::ShortStr(reward * adMul, decimal));
}

void TipGiftWindow::OnOKClick() {
    Pay(reward);
}

void TipGiftWindow::OnADClick() {
    // Until the video answers, a second tap would ask for a second video and pay twice.
    if (btnAD) btnAD->SetInteractable(false);
    DataMgr::Instance()->ShowRewardAD(
        kAdName,
        [] {
            // The video may answer after the window has closed, so the callbacks look it up again
            // instead of capturing this.
            if (TipGiftWindow* window = Instance(); window && window->hasOpen) window->CollectReward();
        },
        [] {
            if (TipGiftWindow* window = Instance(); window && window->btnAD)
                window->btnAD->SetInteractable(true);
        });
}

void TipGiftWindow::CollectReward() {
    Pay(reward * adMul);
}

void TipGiftWindow::Pay(double amount) {
    CoinFeedback(kFlyingCoins, btnAD ? btnAD->transform().position() : transform().position());
    CoinMgr::Instance()->AddCoin(amount);
    CloseWindow();
}

}  // namespace Kiln
