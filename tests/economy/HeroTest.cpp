/*
 * Covers what happens to heroes inside a factory: summoning, merging, earning by hits, counting
 * laps and playing deputy rounds. Most tests set the board level and hero list directly, run one
 * action and compare the list of hero levels, whose order matters. Listeners and the replaced
 * window hooks record what is announced, and the saved hero ids are checked beside the live list
 * because the two must agree.
 */
#include <algorithm>
#include <map>

#include "EconomyFixture.h"
#include "framework/messages/KilnEvents.h"
#include "framework/messages/UIEvents.h"

namespace Kiln::test {
namespace {

class HeroTest : public EconomyFixture {
protected:
    void SetUp() override {
        // The base set-up resets the window hooks, so the test's own hooks can be installed only
        // after it.
        EconomyFixture::SetUp();
        MetaSeams::sShowRateWindow = [this] { ++mRatePrompts; };
        MetaSeams::sOpenNewFloorWindow = [this](const std::string& path, int level, bool) {
            mNewFloors.push_back(path + "#" + std::to_string(level));
        };
    }
    // Jumps to a board level without coins or checks. The saved level is set first because the
    // layout is then rebuilt from it.
    void SetLayout(int level) {
        Current().mKeyLayoutLevel.SetVal(level);
        Current().ResetLayout(false);
    }

    int mRatePrompts = 0;
    std::vector<std::string> mNewFloors;
};

TEST_F(HeroTest, SummonChecksEachFailure) {
    FactoryInfo& first = Current();
    EXPECT_EQ(Factory(2).CanSummonUp().mCheckStatus, CheckStatus::Fail_Locked);
    EXPECT_EQ(first.CanSummonUp().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    first.UpSummon();
    EXPECT_EQ(first.mHeroNum(), 1);
    EXPECT_EQ(Brisk::MsgTipWindow::ShownTips(), std::vector<std::string>{"Check Failed!"});

    // Enough for one summon at 10 and not a coin matters beyond that: 15 must be left.
    SetCoins(25);
    int addedID = 0;
    auto listener = Brisk::EventManager::AddListener<Brisk::LGEventAddHero>(
        [&](const Brisk::LGEventAddHero& e) { addedID = e.mHeroID; });
    first.UpSummon();
    EXPECT_DOUBLE_EQ(Coins(), 15);
    EXPECT_EQ(first.mKeySummonHeroLV.Val(), 2);
    EXPECT_EQ(Levels(first), (std::vector<int>{1, 1}));
    EXPECT_EQ(addedID, first.mHeros.back()->mHeroID);
    EXPECT_EQ(first.mKeyHeroIDs.Val().back(), addedID);

    // The second board holds eight heroes: then no source adds one, paid, ad or flying reward.
    SetLayout(2);
    // Two heroes are there already, the free one and the paid one, so six more fill the eight
    // places.
    AddHeroes(1, 6);
    SetCoins(1e9);
    EXPECT_EQ(first.CanSummonUp().mCheckStatus, CheckStatus::Fail_MAX);
    // The success step enforces the limit by itself and returns null, so callers that skip the
    // check cannot overfill the board.
    EXPECT_EQ(first.OnSuccessUpSummon(0, true), nullptr);
    EXPECT_TRUE(mLog.Contains(engine::LogType::Warning, "OnSuccessUpSummon Hero fail"));
    EXPECT_FALSE(MetaSeams::FlyAddHeroCheck()());
    EXPECT_EQ(first.mHeroNum(), 8);
    EXPECT_TRUE(first.CanMergeHero().mSuccess) << "merging is never blocked by the limit";
    first.DebugInfiniteHeroNum = true;
    EXPECT_TRUE(MetaSeams::FlyAddHeroCheck()());
}

TEST_F(HeroTest, TheTenthSummonInTheFirstFactoryAsksForARatingOnce) {
    // Lifts the hero limit, so that the eleven extra summons all fit.
    Current().DebugInfiniteHeroNum = true;
    // `summon` matches the factory's own count: the free hero was 1, so the loop runs the count
    // from 2 to 12 and passes 10 once.
    for (int summon = 2; summon <= 12; ++summon)
        Current().OnSuccessUpSummon(0, true);
    EXPECT_EQ(mRatePrompts, 1);

    mRegistry->DebugUnlockAndEnter(2);
    Current().DebugInfiniteHeroNum = true;
    for (int summon = 2; summon <= 12; ++summon)
        Current().OnSuccessUpSummon(0, true);
    EXPECT_EQ(mRatePrompts, 1) << "only the first factory asks";
}

TEST_F(HeroTest, WindowsSummonThroughTheRegistry) {
    SetLayout(3);
    AddHeroes(3, 1);
    Brisk::UIEventSummonHeroByAD byAd;
    Brisk::EventManager::Broadcast(byAd);
    Brisk::UIEventHeroSelected selected(2, 0);
    Brisk::EventManager::Broadcast(selected);
    // After the free hero and the added level 3, the ad brings another level 3, the highest owned,
    // and the selection brings the level 2 it names.
    EXPECT_EQ(Levels(Current()), (std::vector<int>{1, 3, 3, 2}));
    // Both free summons raise the count from 1 to 3, and with it the next price; AddHeroes leaves
    // it alone.
    EXPECT_EQ(Current().mKeySummonHeroLV.Val(), 3);
    EXPECT_EQ(FactoryMgr::Instance().CurMaxHeroLevel(), 3);
    EXPECT_EQ(FactoryMgr::Instance().CurMaxHeroShowPrefab(), "Kiln/ShowHero/ShowBall_A_3");
}

TEST_F(HeroTest, MergeTakesTheLowestFullLevelAndPays) {
    SetLayout(3);
    AddHeroes(2, 2);
    AddHeroes(1, 2);  // with the free hero: three of level 1, two of level 2
    FactoryInfo& first = Current();
    // Despite its name the method returns a level, not a number of heroes: the lowest level with
    // three to merge, or 0 when there is none.
    EXPECT_EQ(first.CheckMergeHeroNum(), 1);
    EXPECT_EQ(first.CanMergeHero().mCheckStatus, CheckStatus::Fail_CoinNotEnough);

    // Note the ids before merging, as those heroes are gone afterwards.
    std::vector<int> expectedDeleted;
    for (const auto& hero : first.mHeros)
        if (hero->mLevel() == 1) expectedDeleted.push_back(hero->mHeroID);
    Brisk::LGEventMergeHero merged;
    auto listener = Brisk::EventManager::AddListener<Brisk::LGEventMergeHero>(
        [&](const Brisk::LGEventMergeHero& e) { merged = e; });
    SetCoins(100);
    const CheckResult check = first.CanMergeHero();
    ASSERT_TRUE(check.mSuccess);
    // The check hands over the level to merge as an int inside std::any; a cast to another type
    // would throw.
    EXPECT_EQ(std::any_cast<int>(check.mData), 1);
    first.MergeHero();
    // The first merge costs 25.
    EXPECT_DOUBLE_EQ(Coins(), 75);
    EXPECT_EQ(first.mKeyMergeTimes.Val(), 1);
    EXPECT_EQ(Levels(first), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(merged.mDelHeroIds, expectedDeleted);
    EXPECT_EQ(merged.mNewHeroID, first.mHeros.back()->mHeroID);
    EXPECT_EQ(first.mKeyHeroIDs.Val().size(), 3u);
    EXPECT_TRUE(mNewFloors.empty()) << "level 2 was there already";
    // The new hero completes a trio of level 2, which is still below board level 3, so another
    // merge is possible.
    EXPECT_EQ(first.CheckMergeHeroNum(), 2);
}

TEST_F(HeroTest, OnlyFreeHeroesBelowTheBoardLevelMerge) {
    FactoryInfo& first = Current();
    SetLayout(3);
    AddHeroes(3, 3);
    EXPECT_EQ(first.CanMergeHero().mCheckStatus, CheckStatus::Fail_InvalidCondition)
        << "level 3 waits for a bigger board";
    first.OnSuccessMergeHero();
    EXPECT_TRUE(mLog.Contains(engine::LogType::Warning, "OnSuccessMergeHero level is zero"));

    // Four free heroes of level 3: the first three in list order merge, the fourth stays.
    SetLayout(5);
    AddHeroes(3, 1);
    // The list is 1, 3, 3, 3, 3, so index 4 is the last level 3 hero, the one that must remain.
    const int fourth = first.mHeros[4]->mHeroID;
    SetCoins(1e6);
    first.MergeHero();
    EXPECT_EQ(Levels(first), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(first.mHeros[1]->mHeroID, fourth);
    EXPECT_EQ(mNewFloors, std::vector<std::string>{"Kiln/ShowHero/ShowBall_A_4#4"});

    // A hero flying back from a merge does not count.
    AddHeroes(1, 2);
    // With this hero held back only two of level 1 are free, one short of a merge.
    first.mHeros[0]->mCanMerge = false;
    EXPECT_EQ(first.CheckMergeHeroNum(), 0);
    first.mHeros[0]->mCanMerge = true;
    EXPECT_EQ(first.CheckMergeHeroNum(), 1);
}

TEST_F(HeroTest, ANewTopLevelRaisesTheSummonLevelWhenTheRuleSaysSo) {
    EconomyTuning::Current().mHeroSummonLevelRelateType = HeroSummonLevelRelateType::ChangeByHeroMax;
    SetLayout(5);
    AddHeroes(3, 3);
    std::vector<int> reloaded;
    auto listener = Brisk::EventManager::AddListener<LGEventReloadHero>(
        [&](const LGEventReloadHero& e) { reloaded.push_back(e.mHeroID); });
    // Three heroes of level 3 become the first of level 4. That raises the summon level to 2 and
    // lifts the remaining level 1 hero to it, announced by a reload event.
    Current().OnSuccessMergeHero();
    EXPECT_EQ(Current().mSummonDefaultLV, 2);
    EXPECT_EQ(Levels(Current()), (std::vector<int>{2, 4}));
    EXPECT_EQ(reloaded, std::vector<int>{Current().mHeros[0]->mHeroID});
    EXPECT_EQ(mNewFloors.size(), 1u);

    AddHeroes(4, 3);
    Current().OnSuccessMergeHero();  // three of four level-4 heroes merge to 5: a new top level
    // The new top level 5 raises the summon level to 3, so the lowest hero moves from 2 to 3. In
    // both merges the summon level ends two below the top.
    EXPECT_EQ(Levels(Current()), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(mNewFloors.size(), 2u);
}

TEST_F(HeroTest, AHitPaysThePriceTimesTheMultiplier) {
    AddHeroes(2, 1);
    HeroInfo& hero = *Current().mHeros.back();
    Brisk::LGEventEarnCoin earned;
    auto listener = Brisk::EventManager::AddListener<Brisk::LGEventEarnCoin>(
        [&](const Brisk::LGEventEarnCoin& e) { earned = e; });
    // A level 2 hero is worth 5 in factory 1, so a multiplier of 3 pays 15. With the buff the next
    // single hit pays 10 and brings the balance to 25.
    hero.TriggerAddCoin(3);
    EXPECT_DOUBLE_EQ(Coins(), 15);
    EXPECT_EQ(earned.mFactoryID, 1);
    EXPECT_EQ(earned.mTargetID, hero.mHeroID);
    EXPECT_DOUBLE_EQ(earned.mCoin, 15);
    mData->OpenProfitBuff(10);
    hero.TriggerAddCoin(1);
    EXPECT_DOUBLE_EQ(Coins(), 25);
    EXPECT_DOUBLE_EQ(HeroInfo::GetUnitPrice(2, 1), 5) << "the table price ignores the buff";
}

TEST_F(HeroTest, LapCountsGrowPerLevelAndStopAtTheCap) {
    FactoryInfo& first = Current();
    // The list grows on demand: writing level 5 creates zeros for levels 1 to 4, and reading level
    // 7 past its end gives 0.
    first.SetHeroCompletionTimes(5, 1);
    EXPECT_EQ(first.mKeyHeroCompletionTimes.Val(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(first.GetHeroCompletionTimes(7), 0);
    first.SetHeroCompletionTimes(2, 3);
    // The second argument is added to the count, not stored as it is: 3 - 1 leaves 2. With the one
    // lap at level 5 the total is 3.
    first.SetHeroCompletionTimes(2, -1);
    EXPECT_EQ(first.GetHeroCompletionTimes(2), 2);
    EXPECT_EQ(first.GetHeroCompletionTimes(), 3);

    first.SetHeroCompletionTimes(1, 100000000);
    first.SetHeroCompletionTimes(1, 1);
    EXPECT_EQ(first.GetHeroCompletionTimes(1), 100000000);
    // The cap stops only growth; laps can still be spent from a full count.
    first.SetHeroCompletionTimes(1, -1);
    EXPECT_EQ(first.GetHeroCompletionTimes(1), 99999999);
}

TEST_F(HeroTest, ADeputyRoundHoldsAtMostTheRoundSizeOfUnspentLaps) {
    FactoryInfo& first = Current();
    struct Case {
        std::vector<int> laps;
        int upgrades;
        std::size_t heroes;
    };
    // A round takes 20 heroes plus 20 per upgrade, or all unspent laps if fewer: 25 laps give 20,
    // 7 give 7, and 55 with one upgrade give 40.
    const Case cases[] = {{{10, 10, 5}, 0, 20}, {{4, 0, 3}, 0, 7}, {{30, 20, 5}, 1, 40}};
    for (const Case& c : cases) {
        first.mKeyHeroCompletionTimes.SetVal(c.laps);
        first.mHeroNumUpgradeTimes.SetVal(c.upgrades);
        first.EnterDeputyGamePlay();
        first.CreateDeputyHeroes();
        ASSERT_EQ(first.mDeputyHeroList.size(), c.heroes);
        std::map<int, int> perLevel;
        for (const auto& hero : first.mDeputyHeroList) {
            EXPECT_EQ(hero->mHeroID, -1);
            ++perLevel[hero->mLevel()];
        }
        // No level may field more deputies than it has laps, whichever mix of levels was drawn.
        for (const auto& [level, count] : perLevel)
            EXPECT_LE(count, c.laps[level - 1]) << "level " << level;
        first.ClearDeputyHeroInfo();
        EXPECT_TRUE(first.mDeputyHeroList.empty());
    }
    EXPECT_EQ(first.mEnterExtraGameTimes.Val(), 3);
    EXPECT_EQ(first.mKeyHeroIDs.Val().size(), 1u) << "deputy heroes are never saved as heroes";

    first.mHeroNumUpgradeTimes.SetVal(0);
    // Four upgrades lift the round size from 20 to 100, where upgrading ends.
    for (int i = 0; i < 4; ++i)
        first.UpgradeHeroNumPerRound();
    EXPECT_FLOAT_EQ(first.mMaxHeroNumPerRound(), 100);
    EXPECT_FALSE(first.mIsCanUpgradeMaxHeroNumPerRound());
}

}  // namespace
}  // namespace Kiln::test
