#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/CheckResult.h"
#include "data/refs/RefFactory.h"
#include "data/refs/RefLayout.h"
#include "economy/CoinBean.h"
#include "economy/HeroInfo.h"
#include "engine/math/Math.h"
#include "framework/keys/ListCfgKeys.h"
#include "framework/keys/ScalarCfgKeys.h"

namespace Kiln {

/// One factory (world): unlocking, the board size (layout level), the jump boards bought (pins),
/// its heroes, its coin balance and its income estimate. F below is the factory id, which keeps
/// growing past the end of the tables while the looks wrap around.
///
/// Action families: CanAD<Action> says whether the action is possible at all (offered for a
/// rewarded ad), Can<Action> adds the coin test, <Action>() pays and then applies
/// OnSuccess<Action>(), which a watched ad calls directly.
class FactoryInfo {
public:
    explicit FactoryInfo(std::shared_ptr<RefFactory> refFactory);
    ~FactoryInfo();
    FactoryInfo(const FactoryInfo&) = delete;
    FactoryInfo& operator=(const FactoryInfo&) = delete;

    /// Unlocks the factory: one free hero, the default board; pins and coins stay.
    void Init();
    bool IsUnlock() const { return mKeyUnlocked.Val(); }
    int RefFactoryID() const { return mRefFactory->Index; }

    // ---- Layout (board size) ----
    int mLayoutLevel() const { return mKeyLayoutLevel.Val(); }
    static int MaxLayoutLevel();
    bool IsMaxLayoutLevel() const { return mLayoutLevel() >= MaxLayoutLevel(); }
    bool IsCompleted() const { return IsMaxLayoutLevel(); }
    double UpLayoutCost() const;
    CheckResult CanADUpLayout() const;
    CheckResult CanUpLayout() const;
    void UpLayout();
    void OnSuccessUpLayout();
    /// Loads the layout row of the current level; `isBroad` tells the view to rebuild the board.
    void ResetLayout(bool isBroad);
    float mSplineOffset() const;

    // ---- Pins (active jump boards) ----
    int mCurPinNum() const { return mKeyLayoutPinNum.Val(); }
    bool mIsMaxPin() const;
    /// Double, not float: single precision overflows on late factories.
    double mAddPinCost() const;
    CheckResult CanADAddPin() const;
    CheckResult CanAddPin() const;
    void AddPin();
    void OnSuccessAddPin();

    // ---- Income ----
    float SpeedMulti() const;
    float Period() const;
    float Speed() const { return SpeedMulti(); }
    /// Coins per second at speed 1 (the base of time-priced rewards).
    double IncomeBasePerSec() const;
    /// Coins per second at the current speed (background income, income strip).
    double IncomePerSec() const;

    // ---- Scene values ----
    float mInitCameraDisMul() const;
    float mCameraDisMulIncrement() const;
    float mInitCameraTargetPosY() const;
    float mCameraTargetYIncrement() const;
    float mInitFlyTxtScale() const;
    float mTxtScaleIncrement() const;

    // ---- Heroes (FactoryInfoHeroes.cpp) ----
    int mHeroNum() const { return static_cast<int>(mKeyHeroIDs.Val().size()); }
    int mHeroMaxNum() const;
    int CurMaxHeroLevel() const;
    HeroInfo* HeroOfID(int heroID) const;
    int OrderOfHero(int heroID) const;
    int GetHeroNumByLevel(int level) const;
    std::string GetShowHeroByLevel(int level) const;

    double SummonTimesUpCost() const;
    bool CheckSummonUpCoin() const;
    CheckResult CanADSummonUp() const;
    CheckResult CanSummonUp() const;
    void UpSummon();
    /// Adds a hero of `summonLV` (0: the default summon level) unless the factory is full.
    HeroInfo* OnSuccessUpSummon(int summonLV, bool showRate, int herSkin = 0);
    /// Adds a hero without any check.
    HeroInfo* SummonHero(int level);
    void DeleteHero(HeroInfo* hero);

    double MergeHeroCost() const;
    bool CheckMergeHeroCoin() const;
    /// The lowest level with three heroes free to merge; 0 when there is none.
    int CheckMergeHeroNum() const;
    CheckResult CanMergeHero() const;
    void MergeHero();
    void OnSuccessMergeHero();

    int MaxSummonHeroLevel() const;
    int Layout2MaxHeroLevel() const { return mLayoutLevel(); }
    static int MaxRefHeroLevel();
    void ResetSummonLV();
    Brisk::BoolCfgKey& HeroLevel2RewardKey(int level);

    // ---- Lap counts and the deputy area (FactoryInfoDeputy.cpp) ----
    void SetHeroCompletionTimes(int level, int val);
    int GetHeroCompletionTimes() const;
    int GetHeroCompletionTimes(int level) const;
    void EnterDeputyGamePlay();
    float mMaxHeroNumPerRound() const;
    bool mIsCanUpgradeMaxHeroNumPerRound() const;
    void UpgradeHeroNumPerRound();
    void CreateDeputyHeroes();
    HeroInfo* SummonDeputyHero(int level);
    void ClearDeputyHeroInfo();

    std::shared_ptr<RefFactory> mRefFactory;
    std::shared_ptr<RefLayout> mRefLayout;
    /// Game time of the last board upgrade; far in the past until the first one.
    double mUpLayouTime;
    engine::Vec3 mDeputyCameraEulerAngles{0.f, 0.f, 0.f};
    engine::Vec3 mDeputyCameraPosition{0.f, -1.4f, 0.f};
    float mDeputyCameraDisMul = 2.6f;
    float mDeputyFlyTxtScale = 0.26f;
    float mMaxHeroNumPerRoundAtInit = 20.f;
    float mAddMaxHeroNumPerUpgrade = 20.f;
    int mMaxHeroNumUpgradeTimes = 4;
    int mSummonDefaultLV = 1;
    bool DebugInfiniteHeroNum = false;

    // Keys, in the order they are created.
    Brisk::BoolCfgKey mKeyUnlocked;
    Brisk::IntListCfgKey mKeyHeroIDs;
    std::vector<std::unique_ptr<HeroInfo>> mHeros;
    std::unique_ptr<CoinBean> mCoinBean;
    Brisk::IntCfgKey mKeyFacLevel;
    Brisk::IntCfgKey mKeyIncomeLV;
    Brisk::IntCfgKey mKeySummonHeroLV;
    Brisk::IntCfgKey mKeyMergeTimes;
    Brisk::IntCfgKey mKeyLayoutLevel;
    Brisk::IntCfgKey mKeyLayoutPinNum;
    Brisk::IntListCfgKey mKeyHeroCompletionTimes;
    Brisk::IntCfgKey mHeroNumUpgradeTimes;
    Brisk::IntCfgKey mEnterExtraGameTimes;
    std::map<int, std::unique_ptr<Brisk::BoolCfgKey>> mHeroLevel2Rewarded;
    std::vector<std::unique_ptr<HeroInfo>> mDeputyHeroList;

private:
    std::string KeyName(const std::string& name) const;
    /// Pulls every loaded count and level into the range play can reach (FactoryInfoSavedRanges.cpp).
    void ClampSavedValues();
    void LoadHeroes();
    void RemoveHeroID(int heroID);
    std::vector<int> TakeMergedHeroes(int level);
    void OnRecordHeroLevel(const HeroInfo& newHero);
};

}  // namespace Kiln
