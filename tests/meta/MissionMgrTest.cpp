// The mission slots through a whole headless game with missions switched on: how slots are
// filled and refilled, what counts as progress, the reward, and the manager's life.
#include <algorithm>
#include <functional>
#include <vector>

#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "framework/messages/EventManager.h"
#include "meta/MetaFeaturesFixture.h"

namespace Kiln::test {
namespace {

using MT = MissionType;

// The tests steer one manager by three routes: UseMissions swaps the table and fills the slots,
// broadcast messages move the progress, and OnCompleteMission pays a slot and refills. Table rows
// give the T_ types seen here; slots the table cannot fill take C_ types from mRandomTypeList.
// Manager, coins and settings are shared singletons, so whatever steers a fill (income, random
// types, the factory reached) has to be set before UseMissions, which fills at once. Expected
// values are read back through Slot and SlotTypes, which look the manager up anew on each call.
class MissionMgrTest : public MetaFeaturesTest {};

// There is no UseMissions call here, so the slots checked are those of the fixture's own start.
TEST_F(MissionMgrTest, TheShippedTableFillsThreeSlotsOfDifferentTypesInTableOrder) {
    EXPECT_EQ(SlotTypes(), (std::vector<MT>{MT::T_SummonHeroTimes, MT::T_MergeHeroTimes, MT::T_ReachFloor}));
    EXPECT_EQ(Slot(0).mMissionID->Val(), 1);
    // The slot keeps the text with its {0} placeholder; the number is not yet put in.
    EXPECT_EQ(Slot(0).mDesc->Val(), "Summon {0} balls");
}

TEST_F(MissionMgrTest, ARowWhoseTypeIsInASlotIsSkippedAndOfferedOnTheNextFill) {
    // Rows 1 and 2 share a type: row 1 takes slot 0, row 2 is passed over, and rows 3 and 4 take
    // slots 1 and 2.
    UseMissions({{MT::T_SummonHeroTimes, 5},
                 {MT::T_SummonHeroTimes, 20},
                 {MT::T_MergeHeroTimes, 3},
                 {MT::T_ReachFloor, 3}});
    EXPECT_EQ(SlotTypes(), (std::vector<MT>{MT::T_SummonHeroTimes, MT::T_MergeHeroTimes, MT::T_ReachFloor}));
    // A row that is passed over stays Idle, which is what lets a later fill pick it up.
    EXPECT_EQ(missions().GetMissionData(2)->State(), MissionState::Idle);

    // Completing slot 0 frees the summon type, so the same call can put row 2 with its target of
    // 20 into that slot.
    missions().OnCompleteMission(0);
    EXPECT_EQ(Slot(0).mMissionID->Val(), 2);
    EXPECT_EQ(Slot(0).mTarget->Val(), 20.0);
    EXPECT_EQ(missions().GetMissionData(1)->State(), MissionState::Complete);
    EXPECT_EQ(missions().GetMissionData(2)->State(), MissionState::Doing);
}

TEST_F(MissionMgrTest, AFactoryAlreadyReachedMakesTheMissionCompletableAtOnce) {
    // This has to be set before the fill, which copies it into the new slot: progress 3 against a
    // condition of 2.
    missions().mKeyReachFac->SetData(3);
    UseMissions({{MT::T_ReachFactory, 2}});
    ASSERT_EQ(Slot(0).MissionType(), MT::T_ReachFactory);
    EXPECT_EQ(Slot(0).mData->Val(), 3.0);
    EXPECT_TRUE(Slot(0).CanComplete());
    // UseMissions sets the count to 0 just before it fills, so this 1 comes from the fill alone.
    EXPECT_EQ(missions().CompleteCount, 1);
}

TEST_F(MissionMgrTest, ACompletionRefillsEverySlotLeftEmpty) {
    // With an empty table and one random type just one slot can be filled, because two slots may
    // not hold the same type; the others stay Null.
    missions().mRandomTypeList = {MT::C_KillBossCount};
    UseMissions({});
    EXPECT_EQ(SlotTypes(), (std::vector<MT>{MT::C_KillBossCount, MT::Null, MT::Null}));

    // Three types are now on offer, so completing slot 0 must fill it and also the two slots that
    // stayed Null.
    missions().mRandomTypeList = {MT::C_KillBossCount, MT::C_WinFloor, MT::C_MergeHeroTimes};
    missions().OnCompleteMission(0);
    // Which type lands in which slot is left open. The sort puts the types in enum order, so the
    // expected list has to be written in that order too.
    std::vector<MT> types = SlotTypes();
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<MT>{MT::C_KillBossCount, MT::C_WinFloor, MT::C_MergeHeroTimes}));
}

TEST_F(MissionMgrTest, WithoutIncomeNoCoinMissionIsGeneratedAndATableRewardIsZero) {
    UseIncome(0.0);
    // Two of the three types are about coins and drop out at zero income. Play time alone is left
    // for slot 1, and slot 2 stays Null.
    missions().mRandomTypeList = {MT::C_Earn, MT::C_Spend, MT::C_PlayTime};
    UseMissions({{MT::T_SummonHeroTimes, 5}});
    EXPECT_EQ(SlotTypes(), (std::vector<MT>{MT::T_SummonHeroTimes, MT::C_PlayTime, MT::Null}));
    // The fixture's rows pay coins, and a coin reward scales with the income, so it is 0 here.
    EXPECT_EQ(Slot(0).mReward->Val(), 0.0);
    // A diamond reward does not depend on the income, so it stays between 6 and 10 even now.
    EXPECT_GE(Slot(1).mReward->Val(), 6.0);
    EXPECT_LE(Slot(1).mReward->Val(), 10.0);
    EXPECT_EQ(Slot(1).mRewardType->Val(), RewardType::Diamond);
}

// Income times 100 passes the int range from about 21.5 M a second; the reward stays exact.
TEST_F(MissionMgrTest, ARewardBeyondTheIntRangeIsKeptAndPaidWhole) {
    UseIncome(3.0e7);
    UseMissions({{MT::T_SummonHeroTimes, 1}});
    // 3.0e7 times 100 is 3.0e9, above the int limit of 2147483647. A double holds this whole
    // number exactly, so the test can ask for equality.
    EXPECT_EQ(Slot(0).mReward->Val(), 3.0e9);

    const double before = CoinMgr::Instance()->mCoin();
    missions().OnCompleteMission(0);
    EXPECT_EQ(CoinMgr::Instance()->mCoin() - before, 3.0e9);
}

TEST_F(MissionMgrTest, SlotsContinueAfterARestart) {
    UseMissions({{MT::T_SummonHeroTimes, 5}, {MT::T_MergeHeroTimes, 3}, {MT::T_ReachFloor, 3}});
    Brisk::EventManager::Broadcast(Brisk::LGEventAddHero(1, 1));
    Brisk::EventManager::Broadcast(Brisk::LGEventAddHero(1, 2));
    // Progress and reward are copied out as plain numbers, because the slots are looked up again
    // after the restart.
    const double progress = Slot(0).mData->Val();
    const double reward = Slot(1).mReward->Val();
    // Two messages give at least 2. The exact value does not matter, as long as the same one comes
    // back.
    ASSERT_GE(progress, 2.0);

    mGame.Launch();
    mGame.RunUntilReady();
    Frames(2);
    ASSERT_TRUE(MissionMgr::HasInstance());
    EXPECT_EQ(SlotTypes(), (std::vector<MT>{MT::T_SummonHeroTimes, MT::T_MergeHeroTimes, MT::T_ReachFloor}));
    EXPECT_EQ(Slot(0).mData->Val(), progress);
    EXPECT_EQ(Slot(0).mTarget->Val(), 5.0);
    EXPECT_NEAR(Slot(1).mReward->Val(), reward, reward * 1e-12);  // kept to 15 digits
    // The born time is not carried over: a continued slot starts with 0.
    EXPECT_EQ(Slot(0).mMissionBornTime, 0.f);
}

TEST_F(MissionMgrTest, AFillBarOfASlotWithoutTargetIsEmpty) {
    UseMissions({{MT::T_SummonHeroTimes, 4}});
    MissionInfo& slot = Slot(0);
    struct Case {
        double data, target;
        float progress;
    };
    // A target of 0 gives an empty bar instead of a division by zero, 1 of 4 gives 0.25, and 9 of
    // 4 is held at 1 instead of 2.25.
    const Case cases[] = {{0, 0, 0.f}, {5, 0, 0.f}, {1, 4, 0.25f}, {9, 4, 1.f}};
    for (const Case& c : cases) {
        slot.mData->SetVal(c.data);
        slot.mTarget->SetVal(c.target);
        EXPECT_FLOAT_EQ(slot.Progress(), c.progress) << c.data << "/" << c.target;
    }
}

// Earning and paying count; coins moved between balances do not, so changing factories, the
// top-up and the mission's own pay farm nothing.
TEST_F(MissionMgrTest, OnlyEarningsAndPaymentsCountAsEarnAndSpend) {
    CoinMgr& coins = *CoinMgr::Instance();
    struct Case {
        const char* name;
        std::function<void()> change;
        double earned, spent;
    };
    // The cases run in order on one game and change its coins, so the loop measures each by
    // difference and not by total.
    const Case cases[] = {
        {"a hit or a reward", [&] { coins.AddCoin(50.0); }, 50.0, 0.0},
        {"a payment", [&] { coins.AddCoin(-30.0); }, 0.0, 30.0},
        {"a carry-over", [&] { coins.mCoinBean()->ForceSetCoin(coins.mCoin() + 1000.0); }, 0.0, 0.0},
        {"the top-up",
         [&] {
             // Emptying the balance gives the top-up a shortfall to fill; forcing a balance is
             // itself not counted, as the carry-over case shows.
             coins.mCoinBean()->ForceSetCoin(0.0);
             FactoryDataMgr::Instance()->ApplyCoinTopUp();
         },
         0.0, 0.0},
        {"a mission's coin reward",
         [&] {
             // The income comes before the fill, which works out the reward: without it the
             // mission would pay 0 and the case would prove nothing.
             UseIncome(10.0);
             UseMissions({{MT::T_SummonHeroTimes, 1}});
             missions().OnCompleteMission(0);
         },
         0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double earn = missions().mKeyTotalEarn->mKeyData->Val();
        const double spend = missions().mKeyTotalSpend->mKeyData->Val();
        c.change();
        EXPECT_EQ(missions().mKeyTotalEarn->mKeyData->Val() - earn, c.earned);
        EXPECT_EQ(missions().mKeyTotalSpend->mKeyData->Val() - spend, c.spent);
    }
}

TEST_F(MissionMgrTest, LifetimeCountersFeedTheirSlotsAndLatestIdsWin) {
    UseMissions({{MT::T_ReachFloor, 8}, {MT::T_MergeHeroTimes, 3}});
    // Floor 5 is followed by floor 2, and the slot shows 2: it takes the id of the last message,
    // not the highest one.
    Brisk::EventManager::Broadcast(Brisk::LGEventFloorUnlock(1, 5));
    Brisk::EventManager::Broadcast(Brisk::LGEventFloorUnlock(1, 2));
    EXPECT_EQ(Slot(0).mData->Val(), 2.0);
    for (int i = 0; i < 4; ++i)
        Brisk::EventManager::Broadcast(Brisk::LGEventMergeHero(1, 9, {}));
    EXPECT_EQ(Slot(1).mData->Val(), 4.0);  // past the target, still completable
    EXPECT_TRUE(Slot(1).CanComplete());
}

TEST_F(MissionMgrTest, AnAdWithinASecondOfTheMissionDoesNotCount) {
    missions().mRandomTypeList = {MT::C_AdClickCount};
    UseMissions({});
    // The mission was created by the fill just above and no game time has passed, so this ad is
    // too early to count.
    Brisk::EventManager::Broadcast(Brisk::LGRVRewardUser{});
    EXPECT_EQ(Slot(0).mData->Val(), 0.0);
    // 1.1 seconds carries the game just past the one-second limit.
    mGame.RunSeconds(1.1);
    Brisk::EventManager::Broadcast(Brisk::LGRVRewardUser{});
    EXPECT_EQ(Slot(0).mData->Val(), 1.0);
}

// A released manager leaves no subscription behind: a new one counts each message once, and the
// old one is never called.
TEST_F(MissionMgrTest, ARecreatedManagerCountsEachMessageOnce) {
    // This number includes the running manager's own subscription, hence one less once it is
    // destroyed and the same number again at the end.
    const std::size_t listeners = Brisk::EventManager::ListenerCount<Brisk::LGEventAddHero>();
    MissionMgr::DestroyInstance();
    EXPECT_EQ(Brisk::EventManager::ListenerCount<Brisk::LGEventAddHero>(), listeners - 1);
    MissionMgr::Create();
    Frames(2);
    // Read from the new manager, after its first frames, so that the difference shows this one
    // message alone.
    const int before = missions().mKeySummonHeroTimes->mKeyData->Val();
    Brisk::EventManager::Broadcast(Brisk::LGEventAddHero(1, 1));
    EXPECT_EQ(missions().mKeySummonHeroTimes->mKeyData->Val(), before + 1);
    EXPECT_EQ(Brisk::EventManager::ListenerCount<Brisk::LGEventAddHero>(), listeners);
}

TEST_F(MissionMgrTest, AManagerReleasedBeforeItsFirstFillNeverFills) {
    // The fixture's manager goes first. The next one is created and destroyed with no frame
    // between, so its first fill is still waiting when it is released.
    MissionMgr::DestroyInstance();
    MissionMgr::Create();
    MissionMgr::DestroyInstance();
    Frames(2);  // the cancelled call must not reach the freed manager
    EXPECT_FALSE(MissionMgr::HasInstance());
}

}  // namespace
}  // namespace Kiln::test
