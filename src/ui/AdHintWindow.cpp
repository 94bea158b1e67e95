/*
 * Offers a coin gift and pays it out when the claim button is pressed. The amount is worked out
 * once before the window opens and kept, so the sum shown and the sum paid are the same even if
 * income changes meanwhile.
 */
#include "ui/AdHintWindow.h"

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/messages/CurrencyType.h"
#include "framework/messages/Send.h"
#include "framework/util/Util.h"
#include "meta/AdTriggerMgr.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
// Logs a missing object or component and returns null, so callers must check the result.
template <class T>
T* Find(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    T* component = found ? found->gameObject().GetComponent<T>() : nullptr;
    if (!component) engine::Log::Error(std::string("AdHintWindow has nothing at ") + path);
    return component;
}

// Affects the animation only; the amount paid comes from mRewardVal.
constexpr int kFlyingCoins = 10;
}  // namespace

void AdHintWindow::InitCtrl() {
    BindTermTexts(gameObject());
    mTxtReward = Find<engine::Text>(transform(), kRewardPath);
    mBtnClaim = Find<engine::Button>(transform(), kClaimPath);
}

void AdHintWindow::InitMsg() {
    mHooks.OnClick(mBtnClaim, [this] { OnClaim(); });
}

void AdHintWindow::ClearMsg() {
    mHooks.Clear();
}

void AdHintWindow::OnPreOpen() {
    // With a base income of 250 per second the gift is 250 * 10 = 2500.
    mRewardVal = FactoryMgr::Instance().IncomeBasePerSec() * kGiftSeconds;
    if (mTxtReward) mTxtReward->SetText(Brisk::Util::ShortStr(mRewardVal, false));
}

void AdHintWindow::OnClaim() {
    CloseWindow();
    DataMgr::Instance()->ShowIntertitialAd();
    // Paid without waiting for a result from the ad, so the gift does not depend on one being
    // shown.
    CoinMgr::Instance()->AddCoin(mRewardVal);
    // The coins fly from the button, or from the window itself if the button was not found.
    const engine::Vec3 from = mBtnClaim ? mBtnClaim->transform().position() : transform().position();
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyCoin, {CurrencyType::Cash, from, kFlyingCoins});
    if (AdTriggerMgr::HasInstance()) AdTriggerMgr::Instance()->SetAdWinShow(false);
}

}  // namespace Kiln
