/*
 * Offers two kinds of gift tips on two timers. LogicUpdate ticks the timers, whose callbacks
 * RandomGift and RandomGold look for a tip that is not out and pass it to Offer, which counts and
 * announces it. Recycle lowers the count when the tip is given back. Both kinds share
 * curShowCount, which gates both timers. Init must run before LogicUpdate because it creates them.
 */
#include "meta/TipGift.h"

#include "data/DataMgr.h"
#include "data/FeatureSwitches.h"
#include "data/refs/RefIcon.h"
#include "data/refs/RefTipGift.h"
#include "economy/FactoryMgr.h"
#include "engine/core/Random.h"

namespace Kiln {

namespace {
// The single-precision tenth, widened: the cash gift pays exactly this share.
constexpr double kCashShare = static_cast<double>(0.1f);
}  // namespace

void TipGiftInfo::Recycle() {
    if (!TakeBack()) return;
    TipInfo::Recycle();
    tipGift->curShowCount -= 1;
    if (tipGift->curShowCount >= TipGift::maxShowCount) tipGift->mGiftCountDown->Reset();
}

const engine::TextureImage* TipGiftInfo::TipSprite() const {
    return refTipGift ? ResourcePicture(refTipGift->Icon()) : nullptr;
}

TipGiftType TipGiftInfo::GiftType() const {
    return refTipGift ? refTipGift->TipGiftType : TipGiftType::None;
}

double TipGiftInfo::GetRewardCount() const {
    const DataMgr* data = DataMgr::Instance();
    // Each call draws a new length, so a caller that shows the amount before paying it must keep
    // the first result. With a base income of 100 and a draw of 75 seconds the full sum is 7500,
    // and a cash gift gets about 750.
    const float secs = engine::Random::Range(data->FlyCashRewardMinSeconds, data->FlyCashRewardMaxSeconds);
    const double full = FactoryMgr::Instance().IncomeBasePerSec() * secs;
    return GiftType() == TipGiftType::Cash ? full * kCashShare : full;
}

void TipGift::Init() {
    tips.clear();
    for (const auto& [index, row] : RefTipGift::cacheMap) {
        auto tip = std::make_unique<TipGiftInfo>();
        tip->Init(TipType::Gift);
        tip->tipGift = this;
        tip->refTipGift = row.get();
        tips.push_back(std::move(tip));
    }
    // The timers and the tips keep the address of this object, so it must not be moved after Init.
    mGiftCountDown = std::make_unique<Brisk::CountDown>(baseGiftTime, [this] { RandomGift(); });
    mGoldCountDown = std::make_unique<Brisk::CountDown>(baseGoldTime, [this] { RandomGold(); });
    // A source set before Init is kept, which lets a scripted one survive.
    if (!mRandom01) mRandom01 = [] { return engine::Random::Value(); };
}

void TipGift::LogicUpdate() {
    for (auto& tip : tips)
        tip->LogicUpdate();
    // One test per frame: the timers rest while two gifts are out.
    if (curShowCount >= maxShowCount) return;
    mGiftCountDown->Tick();
    // Tested again because the gift tick may just have put out the second tip.
    if (curShowCount < maxShowCount) mGoldCountDown->Tick();
}

void TipGift::ChangeShowCount(int count) {
    curShowCount += count;
    // Taking the last free place resets both timers, including the one whose callback is running.
    if (curShowCount < maxShowCount) return;
    mGiftCountDown->Reset();
    mGoldCountDown->Reset();
}

void TipGift::RandomGift() {
    mGiftCountDown->mTargetTime = baseGiftTime;
    const float r = mRandom01();
    // A draw in [0, 1] cannot exceed 1, so the first offer passes for sure. firstGift is cleared
    // only once a free tip was found, so a try without one keeps the sure offer.
    if (r > (firstGift ? 1.0f : 0.5f)) return;
    TipGiftInfo* tip = FreeGiftTip(TipGiftType::Cash);
    if (!tip) return;
    firstGift = false;
    Offer(tip);
}

void TipGift::RandomGold() {
    // Each unit of profit takes 50 seconds off: a profit of 0.6 gives 180 - 30 = 150. This is
    // worked out when the timer fires, so the first period after Init is the plain 180 seconds.
    mGoldCountDown->mTargetTime = static_cast<float>(baseGoldTime + GoldProfit() / -0.02);
    if (TipGiftInfo* tip = FreeGiftTip(TipGiftType::GoldProduct)) Offer(tip);
}

void TipGift::Offer(TipGiftInfo* tip) {
    tip->canUse = false;
    // Counted before the announcement, so a receiver that gives the tip back at once lowers a
    // count that already includes it.
    ChangeShowCount(1);
    AnnounceTip(tip);
}

TipGiftInfo* TipGift::GetGiftTip(TipGiftType type) const {
    for (const auto& tip : tips)
        if (tip->GiftType() == type) return tip.get();
    return nullptr;
}

TipGiftInfo* TipGift::FreeGiftTip(TipGiftType type) const {
    for (const auto& tip : tips)
        if (tip->GiftType() == type && !tip->IsOut()) return tip.get();
    return nullptr;
}

double TipGift::GoldProfit() {
    // Without the upgrades there is no research to shorten the timer.
    if (!Features::Current().upgrade || !sGoldProfit) return 0.0;
    return sGoldProfit();
}

}  // namespace Kiln
