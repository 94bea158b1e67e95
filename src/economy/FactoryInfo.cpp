/*
 * Holds the saved progress of one factory and derives its prices, board and income from it. Board
 * and pin upgrades share one pattern: the CanAD check tests everything but the price, the Can
 * check adds the price, and the paying method charges before it calls the OnSuccess method. That
 * last method repeats the CanAD check, because a reward can reach it without a payment. The layout
 * row is looked up from the saved level, so ResetLayout must follow every change of that level.
 */
#include "economy/FactoryInfo.h"

#include <limits>

#include "data/DataMgr.h"
#include "data/ViewSeams.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyFormulas.h"
#include "economy/EconomyTuning.h"
#include "economy/FactorySceneValues.h"
#include "economy/MetaSeams.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/KilnEvents.h"

namespace Kiln {

namespace {
/// Two board upgrades need this much game time between them.
constexpr double kUpLayoutLockOut = 0.1;
}  // namespace

// The upgrade time starts at minus infinity, so the time elapsed before the first board upgrade is
// infinite and passes the lock-out.
FactoryInfo::FactoryInfo(std::shared_ptr<RefFactory> refFactory)
    : mRefFactory(std::move(refFactory)),
      mUpLayouTime(-std::numeric_limits<double>::infinity()),
      mKeyUnlocked(KeyName("Unlocked"), false),
      mKeyHeroIDs(KeyName("HeroIDs"), {}),
      mCoinBean(std::make_unique<CoinBean>(KeyName("Coin"), 0.0)),
      mKeyFacLevel(KeyName("Level"), 0),
      mKeyIncomeLV(KeyName("Income"), 1),
      mKeySummonHeroLV(KeyName("Summon"), 0),
      mKeyMergeTimes(KeyName("Merge"), 0),
      mKeyLayoutLevel(KeyName("Layout"), 1),
      mKeyLayoutPinNum(KeyName("Pin"), 0),
      mKeyHeroCompletionTimes(KeyName("HeroComTimes"), {}),
      mHeroNumUpgradeTimes(KeyName("HeroNum"), 0),
      mEnterExtraGameTimes(KeyName("EnterExtraTimes"), 0) {
    LoadHeroes();
    ResetLayout(true);
    ResetSummonLV();
}

FactoryInfo::~FactoryInfo() = default;

std::string FactoryInfo::KeyName(const std::string& name) const {
    // Factory 3 stores its balance under Fac_3_Coin, and CoinBean adds Fac_3_Coin_Total. Changing
    // the pattern would cut existing saves off from their values.
    return "Fac_" + std::to_string(RefFactoryID()) + "_" + name;
}

void FactoryInfo::LoadHeroes() {
    for (int heroID : mKeyHeroIDs.Val()) {
        auto hero = std::make_unique<HeroInfo>(this, heroID);
        mHeros.push_back(std::move(hero));
    }
}

void FactoryInfo::Init() {
    mKeyUnlocked.SetVal(true);
    // The saved ids and the hero objects are emptied together so that they agree. This wipes
    // progress, which is why the registry tests IsUnlock before it calls Init.
    mKeyHeroIDs.SetVal({});
    mHeros.clear();
    mKeyLayoutLevel.SetVal(EconomyTuning::Current().mDefaultLayoutLevel);
    ResetLayout(true);
    OnSuccessUpSummon(0, true);
    Brisk::EventManager::Broadcast(Brisk::LGEventFactoryUnlock(RefFactoryID()));
}

// ---- Layout ----

int FactoryInfo::MaxLayoutLevel() {
    return RefLayout::MaxRefLayoutLevel();
}

double FactoryInfo::UpLayoutCost() const {
    // In factory 1, level 1 costs 1000 and level 2 costs 1000 - 3000 x (1 - 2) = 4000; factory 2
    // asks five times as much.
    return EconomyFormulas::UpLayoutCost(mLayoutLevel(), RefFactoryID());
}

CheckResult FactoryInfo::CanADUpLayout() const {
    if (!IsUnlock()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
    // A second upgrade 0.05 s after the first gets Fail_Wait, even if the board is also at its
    // top, because this test comes first.
    if (engine::Time::GameTime() - mUpLayouTime < kUpLayoutLockOut)
        return CheckResult::BuildFail(CheckStatus::Fail_Wait);
    if (IsMaxLayoutLevel()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    return CheckResult::DefaultSuccess();
}

CheckResult FactoryInfo::CanUpLayout() const {
    CheckResult result = CanADUpLayout();
    if (!result.mSuccess) return result;
    // The coins come from the balance CoinMgr has in use, while the price follows this factory's
    // own id and level.
    if (CoinMgr::Instance()->mCoin() < UpLayoutCost())
        return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    return CheckResult::DefaultSuccess();
}

void FactoryInfo::UpLayout() {
    engine::Log::Info("调用UpLayout");
    if (!CanUpLayout().mSuccess) {
        ViewSeams::ShowTip(DataMgr::Instance()->Strings.CheckFailed);
        return;
    }
    // Charge first: the price reads the level that OnSuccessUpLayout raises. In factory 1 at level
    // 1 this takes 1000; after the upgrade it would take 4000.
    CoinMgr::Instance()->AddCoin(-UpLayoutCost());
    OnSuccessUpLayout();
}

void FactoryInfo::OnSuccessUpLayout() {
    // A watched video lands here seconds after the offer: the board may be at its top by now.
    if (!CanADUpLayout().mSuccess) {
        engine::Log::Warning("OnSuccessUpLayout no longer possible");
        ViewSeams::ShowTip(DataMgr::Instance()->Strings.CheckFailed);
        return;
    }
    // Stamped only after the check above, which would otherwise measure 0 s and fail with
    // Fail_Wait.
    mUpLayouTime = engine::Time::GameTime();
    mKeyLayoutLevel.SetVal(mLayoutLevel() + 1);
    ResetLayout(true);
    Brisk::EventManager::Broadcast(Brisk::LGEventFloorUnlock(RefFactoryID(), mLayoutLevel()));
    Brisk::EventManager::Broadcast(Brisk::LGEventReportEvent(MetaSeams::kReportTypeUnlockFloor));
}

void FactoryInfo::ResetLayout(bool isBroad) {
    // The row can be null. Pins then count as full, and the period and both incomes are 0.
    mRefLayout = RefLayout::GetByKeys(RefFactoryID(), mLayoutLevel());
    if (isBroad) Brisk::EventManager::Broadcast(LGEventReloadLayout(RefFactoryID()));
}

float FactoryInfo::mSplineOffset() const {
    return FactorySceneValues::SplineOffset(mRefLayout ? mRefLayout->Level : mLayoutLevel());
}

// ---- Pins ----

bool FactoryInfo::mIsMaxPin() const {
    return !mRefLayout || mCurPinNum() >= mRefLayout->PinMaxNum;
}

double FactoryInfo::mAddPinCost() const {
    // Factory 2 with one pin: 5 x (30 + 0 + 10) = 200.
    return EconomyFormulas::AddPinCost(mCurPinNum(), RefFactoryID());
}

CheckResult FactoryInfo::CanADAddPin() const {
    if (!IsUnlock()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
    if (mIsMaxPin()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    return CheckResult::DefaultSuccess();
}

CheckResult FactoryInfo::CanAddPin() const {
    CheckResult result = CanADAddPin();
    if (!result.mSuccess) return result;
    if (CoinMgr::Instance()->mCoin() < mAddPinCost())
        return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    return CheckResult::DefaultSuccess();
}

void FactoryInfo::AddPin() {
    if (!CanAddPin().mSuccess) {
        ViewSeams::ShowTip(DataMgr::Instance()->Strings.NoEnoughtGold);
        return;
    }
    // Charged before the count rises, since the price depends on it: the first pin in factory 1
    // costs 10, the second 40.
    CoinMgr::Instance()->AddCoin(-mAddPinCost());
    OnSuccessAddPin();
}

void FactoryInfo::OnSuccessAddPin() {
    if (!CanADAddPin().mSuccess) {
        engine::Log::Warning("OnSuccessAddPin no longer possible");
        ViewSeams::ShowTip(DataMgr::Instance()->Strings.CheckFailed);
        return;
    }
    mKeyLayoutPinNum.SetVal(mCurPinNum() + 1);
    Brisk::EventManager::Broadcast(LGEventAddPin(RefFactoryID()));
}

// ---- Income ----

float FactoryInfo::SpeedMulti() const {
    const DataMgr* data = DataMgr::Instance();
    const float boost = data->GetBoostSpeedMul();
    // The two speeds do not multiply; the larger one wins, so a boost of 2 with a touch speed of
    // 1.5 gives 2.
    return boost > data->mTouchSpeed ? boost : data->mTouchSpeed;
}

float FactoryInfo::Period() const {
    return mRefLayout ? mRefLayout->LapTime / SpeedMulti() : 0.f;
}

double FactoryInfo::IncomeBasePerSec() const {
    if (!mRefLayout) return 0.0;
    // One hit per lap comes without any pin. A hero with a unit price of 25, a 10 s lap and 3 pins
    // earns 25 / 10 x 4 = 10 per second, whatever the current speed.
    const double hits = mCurPinNum() + 1;
    double income = 0.0;
    for (const auto& hero : mHeros)
        income += hero->UnitPrice() / static_cast<double>(mRefLayout->LapTime) * hits;
    return income;
}

double FactoryInfo::IncomePerSec() const {
    if (!mRefLayout) return 0.0;
    const double hits = mCurPinNum() + 1;
    // Here the speed counts: at double speed the 10 s lap takes 5 s, and the same hero earns 25 /
    // 5 x 4 = 20. Background income uses this figure, so a boost also raises what the other
    // factories pay.
    const double period = Period();
    double income = 0.0;
    for (const auto& hero : mHeros)
        income += hero->UnitPrice() / period * hits;
    return income;
}

// ---- Scene values ----

float FactoryInfo::mInitCameraDisMul() const {
    // The banner and screen heights are read on each call and not stored here, so a changed banner
    // shows in the next value.
    const DataMgr* data = DataMgr::Instance();
    return FactorySceneValues::InitCameraDisMul(data->mBannerHeight(), data->mScreenHeight);
}

float FactoryInfo::mCameraDisMulIncrement() const {
    return FactorySceneValues::CameraDisMulIncrement();
}

float FactoryInfo::mInitCameraTargetPosY() const {
    return FactorySceneValues::InitCameraTargetPosY(DataMgr::Instance()->mBannerHeight());
}

float FactoryInfo::mCameraTargetYIncrement() const {
    return FactorySceneValues::CameraTargetYIncrement(DataMgr::Instance()->mBannerHeight());
}

float FactoryInfo::mInitFlyTxtScale() const {
    // Both text scales are given the screen height alone, not the banner height.
    return FactorySceneValues::InitFlyTxtScale(DataMgr::Instance()->mScreenHeight);
}

float FactoryInfo::mTxtScaleIncrement() const {
    return FactorySceneValues::TxtScaleIncrement(DataMgr::Instance()->mScreenHeight);
}

}  // namespace Kiln
