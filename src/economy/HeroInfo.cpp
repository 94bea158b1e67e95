/*
 * Models one hero: its saved level, the table row for that level, its coin price and its movement
 * speeds. The level key drives the rest: SetLevel reloads the row, and the price expression
 * observes the key together with the data manager's profit subject. TriggerAddCoin turns the price
 * into coins and an event. The owning factory supplies the speed, the level cap and the hero's
 * order, so it must outlive the hero.
 */
#include "economy/HeroInfo.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyFormulas.h"
#include "economy/FactoryInfo.h"
#include "engine/core/Log.h"
#include "framework/keys/LoadedRange.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/KilnEvents.h"

namespace Kiln {

// The level is loaded and clamped before LoadRefHero uses it to find the row. The cap may follow
// the layout level, so the factory's layout has to be settled before its heroes are built.
HeroInfo::HeroInfo(FactoryInfo* factoryInfo, int heroID) : mFactoryInfo(factoryInfo), mHeroID(heroID) {
    const int facID = mFactoryInfo->RefFactoryID();
    mKeyHeroLV = std::make_unique<Brisk::IntCfgKey>(
        "Fac_" + std::to_string(facID) + "_Hero_" + std::to_string(heroID) + "_LV", 1);
    // Merges never pass the factory's top level, so a saved level above it was not played.
    Brisk::ClampLoaded(*mKeyHeroLV, 1, std::max(1, mFactoryInfo->MaxSummonHeroLevel()));
    LoadRefHero();
    BindUnitPrice();
}

HeroInfo::~HeroInfo() {
    // The data manager may have been destroyed first (end of a run); then its notices are gone and
    // there is nothing to unregister from.
    if (mProfitSource && (!DataMgr::HasInstance() || DataMgr::Instance() != mProfitSource))
        mStateUnitPrice.mObserveredSubjects.clear();
}

void HeroInfo::BindUnitPrice() {
    mStateUnitPrice.BindExpr([this] {
        return GetUnitPrice(mLevel(), mFactoryInfo->RefFactoryID()) * DataMgr::Instance()->QueryProfitMulti();
    });
    // Sources are wired on the first read, so a price nobody reads never recomputes.
    mStateUnitPrice.BindInted([this] {
        mStateUnitPrice.Observe(mKeyHeroLV->OnChange0);
        // Remembers which manager the price registered with, so the destructor can tell whether
        // that one still exists.
        mProfitSource = DataMgr::Instance();
        mStateUnitPrice.Observe(mProfitSource->mProfitSubject);
    });
}

void HeroInfo::SetLevel(int level) {
    mKeyHeroLV->SetVal(level);
    // The row is looked up by level, so without this reload the prefabs would stay those of the
    // old level.
    LoadRefHero();
}

void HeroInfo::LoadRefHero() {
    mRefHero = RefHero::GetByKeys(mFactoryInfo->RefFactoryID(), mLevel());
}

std::string HeroInfo::Prefab() const {
    return mRefHero ? mRefHero->PrefabName : std::string();
}

std::string HeroInfo::ShowPrefab() const {
    return mRefHero ? mRefHero->ShowPrefab : std::string();
}

bool HeroInfo::CanMerge() const {
    // The comparison is strict because a merge yields one level more, which must not pass the cap.
    return mCanMerge && mLevel() < mFactoryInfo->MaxSummonHeroLevel();
}

double HeroInfo::GetUnitPrice(int heroLevel, int facID) {
    return EconomyFormulas::UnitPrice(heroLevel, facID);
}

float HeroInfo::Speed() const {
    return mFactoryInfo->Speed();
}

float HeroInfo::SpeedMulti() const {
    return mFactoryInfo->SpeedMulti();
}

namespace {
bool IsTypeF(const FactoryInfo& factory) {
    return factory.mRefFactory->FactoryType == FactoryType::F;
}
}  // namespace

float HeroInfo::mMoveSpeed() const {
    // At speed 1 this gives 18, or 15 when mIsCloseFront is set.
    return (mIsCloseFront ? 9.f : 12.f) + 6.f * SpeedMulti();
}

float HeroInfo::mFastSplineSpeed() const {
    // At speed 1 a type F hero gets 10, or 7 with mIsCloseFront; other types get 18 or 15.
    return (IsTypeF(*mFactoryInfo) ? 4.f : 12.f) - (mIsCloseFront ? 3.f : 0.f) + 6.f * SpeedMulti();
}

// A close ball of type F would stand still (2 - 3 + 1), and a queue of them never drains.
float HeroInfo::mSlowSplineSpeed() const {
    constexpr float kMinSplineSpeed = 1.f;
    // For type F with mIsCloseFront the floor applies below speed 2: at 1.5 the sum is 0.5 and
    // becomes 1, while at 3 it is 2 and stays.
    return std::max((IsTypeF(*mFactoryInfo) ? 2.f : 4.f) - (mIsCloseFront ? 3.f : 0.f) + SpeedMulti(),
                    kMinSplineSpeed);
}

float HeroInfo::mRiseSpeed() const {
    // Layout level 3 at speed 1 gives 5 x 3 + 17 = 32.
    return SpeedMulti() * (5.f * static_cast<float>(mFactoryInfo->mLayoutLevel()) + 17.f);
}

int HeroInfo::mHeroOrder() const {
    return mFactoryInfo->OrderOfHero(mHeroID);
}

void HeroInfo::TryUpgradeHero(int minLV) {
    // Levels are only raised here; a hero already at minLV or above causes no event.
    if (mLevel() >= minLV) return;
    SetLevel(minLV);
    engine::Log::Info("UpgradeHero " + std::to_string(mHeroID));
    Brisk::EventManager::Broadcast(LGEventReloadHero(mFactoryInfo->RefFactoryID(), mHeroID));
}

void HeroInfo::TriggerAddCoin(float incomeMul) {
    // Computed once, so the coins added and the amount in the event agree even if the price
    // changes in between.
    const double gain = UnitPrice() * static_cast<double>(incomeMul);
    CoinMgr::Instance()->AddCoin(gain);
    mEarnCoinEvent.mFactoryID = mFactoryInfo->RefFactoryID();
    mEarnCoinEvent.mTargetID = mHeroID;
    mEarnCoinEvent.mCoin = gain;
    Brisk::EventManager::Broadcast(mEarnCoinEvent);
}

// Clears the level key as well; Dispose alone leaves the key untouched.
void HeroInfo::ClearData() {
    mKeyHeroLV->ClearData();
    Dispose();
}

void HeroInfo::Dispose() {
    engine::Log::Info("Dispose HeroInfo " + std::to_string(mHeroID));
    mStateUnitPrice.Dispose();
    // With no source set, the destructor skips its own clearing of the observed subjects.
    mProfitSource = nullptr;
}

}  // namespace Kiln
