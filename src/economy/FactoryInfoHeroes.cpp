/*
 * Runs a factory's heroes: summoning for coins, merging three of one level into one of the next,
 * and working out the level limits. A paid action checks, charges, then hands over to its
 * OnSuccess method, which repeats the check without the coin test because an ad can enter there
 * directly. SummonHero and DeleteHero change the owning list mHeros and the saved id list
 * together, so both keep naming the same heroes. A merge that beats the best level held also
 * raises the default summon level and lifts weaker heroes to it.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "data/DataMgr.h"
#include "data/ViewSeams.h"
#include "data/refs/RefHero.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyFormulas.h"
#include "economy/EconomyTuning.h"
#include "economy/FactoryInfo.h"
#include "economy/MetaSeams.h"
#include "engine/core/Log.h"
#include "framework/messages/EventManager.h"

namespace Kiln {

namespace {
/// The tenth summon in the first factory asks for a rating.
constexpr int kRateSummonCount = 10;
// Used when the default level follows the summon count: 0 to 127 summons give level 1, 128 gives
// level 2.
constexpr int kSummonTimesPerLevel = 128;

void ShowCheckFailed() {
    ViewSeams::ShowTip(DataMgr::Instance()->Strings.CheckFailed);
}
}  // namespace

// ---- Counts and look-ups ----

int FactoryInfo::mHeroMaxNum() const {
    if (DebugInfiniteHeroNum) return std::numeric_limits<int>::max();
    // Without a layout row the limit is 0, so CanADSummonUp reports the factory as full even when
    // it has no heroes.
    return mRefLayout ? mRefLayout->HeroMaxNum : 0;
}

int FactoryInfo::CurMaxHeroLevel() const {
    int best = 0;
    for (const auto& hero : mHeros)
        best = std::max(best, hero->mLevel());
    // An empty factory answers 1, not 0, so callers can treat the result as a real hero level.
    return mHeros.empty() ? 1 : best;
}

HeroInfo* FactoryInfo::HeroOfID(int heroID) const {
    for (const auto& hero : mHeros)
        if (hero->mHeroID == heroID) return hero.get();
    return nullptr;
}

// The order is the position among the ids sorted upwards, whatever the order of mHeros: with ids
// 12, 15 and 20, hero 15 gets 1. An unknown id gets 0, the same answer as the lowest id.
int FactoryInfo::OrderOfHero(int heroID) const {
    std::vector<int> ids;
    for (const auto& hero : mHeros)
        ids.push_back(hero->mHeroID);
    std::sort(ids.begin(), ids.end());
    auto it = std::find(ids.begin(), ids.end(), heroID);
    return it == ids.end() ? 0 : static_cast<int>(it - ids.begin());
}

int FactoryInfo::GetHeroNumByLevel(int level) const {
    return static_cast<int>(std::count_if(mHeros.begin(), mHeros.end(),
                                          [level](const auto& hero) { return hero->mLevel() == level; }));
}

std::string FactoryInfo::GetShowHeroByLevel(int level) const {
    auto ref = RefHero::GetByKeys(RefFactoryID(), level);
    return ref ? ref->ShowPrefab : std::string();
}

// ---- Summon ----

double FactoryInfo::SummonTimesUpCost() const {
    // The price depends on the saved summon count, so it moves as soon as OnSuccessUpSummon raises
    // that count.
    return EconomyFormulas::SummonCost(mKeySummonHeroLV.Val(), RefFactoryID());
}

bool FactoryInfo::CheckSummonUpCoin() const {
    return CoinMgr::Instance()->mCoin() >= SummonTimesUpCost();
}

CheckResult FactoryInfo::CanADSummonUp() const {
    // The lock is tested before the room, so a locked factory reports Fail_Locked even when it is
    // also full.
    if (!IsUnlock()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
    if (mHeroNum() >= mHeroMaxNum()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    return CheckResult::DefaultSuccess();
}

CheckResult FactoryInfo::CanSummonUp() const {
    CheckResult result = CanADSummonUp();
    if (!result.mSuccess) return result;
    if (!CheckSummonUpCoin()) return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    return CheckResult::DefaultSuccess();
}

void FactoryInfo::UpSummon() {
    if (!CanSummonUp().mSuccess) {
        ShowCheckFailed();
        return;
    }
    // Charge before applying: the other way round, the count would already be one higher and the
    // player would pay the price of the following summon.
    CoinMgr::Instance()->AddCoin(-SummonTimesUpCost());
    OnSuccessUpSummon(0, true);
}

// Returns null when the factory is locked or full. Otherwise the hero returned still belongs to
// mHeros, so the caller must not delete it.
HeroInfo* FactoryInfo::OnSuccessUpSummon(int summonLV, bool showRate, int herSkin) {
    (void)herSkin;  // skins were planned, never shipped
    if (!CanADSummonUp().mSuccess) {
        engine::Log::Warning("OnSuccessUpSummon Hero fail");
        ShowCheckFailed();
        return nullptr;
    }
    mKeySummonHeroLV.SetVal(mKeySummonHeroLV.Val() + 1);
    HeroInfo* hero = SummonHero(summonLV != 0 ? summonLV : mSummonDefaultLV);
    engine::Log::Info("OnSuccessUpSummon heroInfo " + std::to_string(hero->mHeroID));
    Brisk::EventManager::Broadcast(Brisk::LGEventAddHero(RefFactoryID(), hero->mHeroID));
    // The test is for equality, so later summons do not ask again. Merged heroes do not count,
    // because OnSuccessMergeHero calls SummonHero directly and leaves this counter alone.
    if (RefFactoryID() == 1 && mKeySummonHeroLV.Val() == kRateSummonCount && showRate)
        MetaSeams::ShowRateWindow();
    return hero;
}

HeroInfo* FactoryInfo::SummonHero(int level) {
    const int heroID = DataMgr::Instance()->NewItemID();
    auto hero = std::make_unique<HeroInfo>(this, heroID);
    hero->SetLevel(level);
    // Taken before the move empties `hero`. It stays valid when mHeros grows, since the vector
    // moves the owning pointers and not the heroes, and it dangles once DeleteHero has run for
    // this hero.
    HeroInfo* raw = hero.get();
    mHeros.push_back(std::move(hero));
    std::vector<int> ids = mKeyHeroIDs.Val();
    ids.push_back(heroID);
    mKeyHeroIDs.SetVal(std::move(ids));
    return raw;
}

void FactoryInfo::DeleteHero(HeroInfo* hero) {
    auto it = std::find_if(mHeros.begin(), mHeros.end(), [hero](const auto& h) { return h.get() == hero; });
    if (it == mHeros.end()) return;
    // Ownership moves out before the erase, which would otherwise destroy the hero while ClearData
    // and mHeroID are still needed. The hero is destroyed when this method returns.
    std::unique_ptr<HeroInfo> owned = std::move(*it);
    mHeros.erase(it);
    owned->ClearData();
    RemoveHeroID(owned->mHeroID);
}

void FactoryInfo::RemoveHeroID(int heroID) {
    std::vector<int> ids = mKeyHeroIDs.Val();
    auto it = std::find(ids.begin(), ids.end(), heroID);
    if (it != ids.end()) ids.erase(it);
    mKeyHeroIDs.SetVal(std::move(ids));
}

// ---- Merge ----

double FactoryInfo::MergeHeroCost() const {
    return EconomyFormulas::MergeCost(mKeyMergeTimes.Val(), RefFactoryID());
}

bool FactoryInfo::CheckMergeHeroCoin() const {
    return CoinMgr::Instance()->mCoin() >= MergeHeroCost();
}

// The main window asks every refresh, so the count is kept on the stack: a hero id is
// 100 x factory + level, which keeps levels below 100.
int FactoryInfo::CheckMergeHeroNum() const {
    std::array<int, 100> countByLevel{};
    for (const auto& hero : mHeros) {
        // CanMerge leaves out heroes already at the top level, so three of those do not offer a
        // merge.
        const int level = hero->mLevel();
        if (hero->CanMerge() && level >= 0 && level < static_cast<int>(countByLevel.size()))
            ++countByLevel[static_cast<std::size_t>(level)];
    }
    // Scanning upwards makes the lowest level win: with two heroes at level 1 and three each at
    // levels 2 and 4, the answer is 2.
    for (std::size_t level = 0; level < countByLevel.size(); ++level)
        if (countByLevel[level] >= 3) return static_cast<int>(level);
    return 0;
}

CheckResult FactoryInfo::CanMergeHero() const {
    if (!IsUnlock()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
    const int level = CheckMergeHeroNum();
    if (level == 0) return CheckResult::BuildFail(CheckStatus::Fail_InvalidCondition);
    if (!CheckMergeHeroCoin()) return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    // The success result carries the level that would be merged.
    return CheckResult::BuildSuccess(level);
}

void FactoryInfo::MergeHero() {
    if (!CanMergeHero().mSuccess) {
        ShowCheckFailed();
        return;
    }
    // As with a summon, the price must be read before OnSuccessMergeHero raises the merge count it
    // depends on.
    CoinMgr::Instance()->AddCoin(-MergeHeroCost());
    OnSuccessMergeHero();
}

void FactoryInfo::OnSuccessMergeHero() {
    const int level = IsUnlock() ? CheckMergeHeroNum() : 0;
    if (level == 0) {
        engine::Log::Warning("OnSuccessMergeHero level is zero");
        ShowCheckFailed();
        return;
    }
    mKeyMergeTimes.SetVal(mKeyMergeTimes.Val() + 1);
    std::vector<int> deleted = TakeMergedHeroes(level);
    // Must be read before SummonHero adds the merged hero, or the new level would never count as a
    // record. Merging three heroes of level 4 is a record if no hero of level 5 or more is held.
    const int previousBest = CurMaxHeroLevel();
    HeroInfo* merged = SummonHero(level + 1);
    if (previousBest < level + 1) OnRecordHeroLevel(*merged);
    Brisk::EventManager::Broadcast(
        Brisk::LGEventMergeHero(RefFactoryID(), merged->mHeroID, std::move(deleted)));
}

std::vector<int> FactoryInfo::TakeMergedHeroes(int level) {
    // Candidates are gathered first because DeleteHero erases from mHeros, which would break a
    // loop running over that list.
    std::vector<HeroInfo*> candidates;
    for (const auto& hero : mHeros)
        if (hero->CanMerge() && hero->mLevel() == level) candidates.push_back(hero.get());
    std::vector<int> deleted;
    for (HeroInfo* hero : candidates) {
        if (deleted.size() == 3) break;
        // The id is noted first, since DeleteHero destroys the hero behind this pointer.
        deleted.push_back(hero->mHeroID);
        DeleteHero(hero);
    }
    mKeyHeroIDs.Save();
    return deleted;
}

// Expects the new hero to be in mHeros already, because ResetSummonLV may derive the default from
// the best level held. With a new best of 7 and a mHeroSummonLevelRelateVal of 4, the default
// becomes 3 and heroes at levels 1 and 2 rise to 3.
void FactoryInfo::OnRecordHeroLevel(const HeroInfo& newHero) {
    ResetSummonLV();
    for (const auto& hero : mHeros)
        hero->TryUpgradeHero(mSummonDefaultLV);
    const std::string showPath = EconomyTuning::Current().ProjectResPath("ShowHero/" + newHero.ShowPrefab());
    MetaSeams::OpenNewFloorWindow(showPath, newHero.mLevel(), true);
}

// ---- Hero levels ----

int FactoryInfo::MaxSummonHeroLevel() const {
    switch (EconomyTuning::Current().mHeroMaxLevelRelateType) {
        case HeroMaxLevelRelateType::ChangeBySize:
            return Layout2MaxHeroLevel();
        case HeroMaxLevelRelateType::Fixed:
            return MaxRefHeroLevel();
        case HeroMaxLevelRelateType::Unlimited:
            return std::numeric_limits<int>::max();
    }
    return Layout2MaxHeroLevel();
}

int FactoryInfo::MaxRefHeroLevel() {
    return RefHero::MaxRefHeroLevel();
}

void FactoryInfo::ResetSummonLV() {
    const EconomyTuning& tuning = EconomyTuning::Current();
    switch (tuning.mHeroSummonLevelRelateType) {
        case HeroSummonLevelRelateType::Fixed2One:
            mSummonDefaultLV = 1;
            break;
        case HeroSummonLevelRelateType::ChangeByHeroMax:
            // The floor of 1 covers early play: a best level of 2 less 4 would give -2.
            mSummonDefaultLV = std::max(1, CurMaxHeroLevel() - tuning.mHeroSummonLevelRelateVal);
            break;
        case HeroSummonLevelRelateType::ChangeBySummonTimes:
            mSummonDefaultLV = mKeySummonHeroLV.Val() / kSummonTimesPerLevel + 1;
            break;
    }
}

Brisk::BoolCfgKey& FactoryInfo::HeroLevel2RewardKey(int level) {
    // The lookup inserts an empty slot for a new level and the key is built on that first request.
    // Later requests return the same key object.
    auto& key = mHeroLevel2Rewarded[level];
    if (!key)
        key = std::make_unique<Brisk::BoolCfgKey>(KeyName("HeroLV_" + std::to_string(level) + "_Rewarded"),
                                                  false);
    return *key;
}

}  // namespace Kiln
