/*
 * Follows a player's progress through the factories: first start, restart, board and pin upgrades,
 * unlocking, income while away and the coins carried along on a switch. The tests call the factory
 * and registry methods directly or broadcast the events that windows send, then read the balances,
 * saved values and tips that result. Can... methods report why a step is refused, the paying
 * methods check and charge, and the OnSuccess... methods used here apply the result without
 * charging.
 */
#include <cmath>
#include <limits>

#include "EconomyFixture.h"
#include "framework/keys/LocalSave.h"
#include "framework/messages/KilnEvents.h"

namespace Kiln::test {
namespace {

using FactoryProgressionTest = EconomyFixture;

TEST_F(FactoryProgressionTest, FirstStartUnlocksFactoryOneWithOneFreeHero) {
    FactoryInfo& first = Factory(1);
    EXPECT_TRUE(first.IsUnlock());
    EXPECT_EQ(first.mLayoutLevel(), 1);
    EXPECT_EQ(first.mCurPinNum(), 0);
    EXPECT_EQ(Levels(first), std::vector<int>{1});
    // The free hero already counts as summon 1, so the first paid summon costs the price for 1,
    // which is 10.
    EXPECT_EQ(first.mKeySummonHeroLV.Val(), 1);
    EXPECT_EQ(mRegistry->CurFacID(), 1);
    EXPECT_EQ(Coins(), 0) << "the free hero costs nothing";
    EXPECT_FALSE(Factory(2).IsUnlock());
    EXPECT_TRUE(mRegistry->IsShowUnlock());
    EXPECT_FALSE(mRegistry->IsShowPre());
    EXPECT_EQ(mRegistry->UnlockCost(2), 2000000);
    EXPECT_EQ(mRegistry->CanUnlock(2).mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    EXPECT_TRUE(mLog.Contains("Init Fac Data"));
}

TEST_F(FactoryProgressionTest, ARestartResumesTheSameGame) {
    SetCoins(100000);
    Current().UpSummon();
    Current().OnSuccessUpLayout();
    Current().AddPin();
    const std::vector<int> levels = Levels(Current());
    // Read both values before leaving factory 1, as Coins() follows the factory on screen and
    // Restart() destroys the objects behind Current().
    const double coins = Coins();
    mRegistry->NextFactor(true);

    Restart();
    EXPECT_EQ(mRegistry->CurFacID(), 2);
    FactoryInfo& first = Factory(1);
    EXPECT_EQ(Levels(first), levels);
    EXPECT_EQ(first.mKeySummonHeroLV.Val(), 2);
    EXPECT_EQ(first.mLayoutLevel(), 2);
    EXPECT_EQ(first.mCurPinNum(), 1);
    EXPECT_DOUBLE_EQ(first.mCoinBean->mCoin(), coins);
    EXPECT_EQ(first.mRefLayout->LayoutID, 102);

    // The scene's first set-up after start comes from no factory: factory 1's stale balance must
    // not replace what factory 2 earned.
    Factory(2).mCoinBean->ForceSetCoin(777);
    mRegistry->ApplyCoinTopUp();
    mRegistry->ApplyCoinCarryOver();
    EXPECT_EQ(Coins(), 777);
}

TEST_F(FactoryProgressionTest, AStoredFactoryIdBelowOneStartsInFactoryOne) {
    Brisk::LocalSave::SetInt("Fac_CurFacID", -3);
    Restart();
    EXPECT_EQ(mRegistry->CurFacID(), 1);
    // The corrected id is also written back, so the bad value does not return on the next start.
    EXPECT_EQ(Brisk::LocalSave::GetInt("Fac_CurFacID"), 1);
}

TEST_F(FactoryProgressionTest, LayoutUpgradeChecksAndPayment) {
    FactoryInfo& first = Current();
    EXPECT_EQ(first.CanUpLayout().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    EXPECT_EQ(Factory(2).CanUpLayout().mCheckStatus, CheckStatus::Fail_Locked);

    SetCoins(1e9);
    // Adds a pin free of charge, which is why the balance below drops only by the 1000 for the
    // board.
    first.OnSuccessAddPin();
    first.UpLayout();
    EXPECT_EQ(first.mLayoutLevel(), 2);
    EXPECT_DOUBLE_EQ(Coins(), 1e9 - 1000);
    EXPECT_EQ(first.mCurPinNum(), 1) << "pins survive the bigger board";
    EXPECT_EQ(first.mRefLayout->PinMaxNum, 9);

    // A second upgrade within 0.1 s of game time waits, even with the coins there.
    engine::Time::Advance(0.05f);
    EXPECT_EQ(first.CanUpLayout().mCheckStatus, CheckStatus::Fail_Wait);
    first.UpLayout();
    EXPECT_EQ(first.mLayoutLevel(), 2);
    // One tip only: the first upgrade went through silently and the one that had to wait raised
    // this message.
    EXPECT_EQ(Brisk::MsgTipWindow::ShownTips(), std::vector<std::string>{"Check Failed!"});

    // Six rounds take the board from level 2 to 8. Each one first moves the clock by the 0.1 s an
    // upgrade has to wait.
    for (int level = 2; level < FactoryInfo::MaxLayoutLevel(); ++level) {
        engine::Time::Advance(0.1f);
        first.UpLayout();
    }
    EXPECT_EQ(first.mLayoutLevel(), 8);
    EXPECT_TRUE(first.IsCompleted());
    // Lets the wait run out, so that the refusal can come only from the top level.
    engine::Time::Advance(1.f);
    EXPECT_EQ(first.CanUpLayout().mCheckStatus, CheckStatus::Fail_MAX);
    // The first upgrade's 1000 plus the 366000 of the six later ones make the full price of all
    // boards.
    EXPECT_DOUBLE_EQ(Coins(), 1e9 - 367000);
}

TEST_F(FactoryProgressionTest, PinChecksAndPayment) {
    FactoryInfo& first = Current();
    EXPECT_EQ(first.CanAddPin().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    first.AddPin();
    EXPECT_EQ(Brisk::MsgTipWindow::ShownTips(), std::vector<std::string>{"Gold Not Enought "});
    EXPECT_EQ(first.mCurPinNum(), 0);

    SetCoins(1000);
    int added = 0;
    Brisk::EventManager::Listener<LGEventAddPin> listener = Brisk::EventManager::AddListener<LGEventAddPin>(
        [&](const LGEventAddPin& e) { added += e.mFactoryID; });
    // One try more than fits: the first four cost 10 + 40 + 86 + 148 = 284, the fifth is refused
    // and charges nothing.
    for (int i = 0; i < 5; ++i)
        first.AddPin();
    EXPECT_EQ(first.mCurPinNum(), 4) << "PinMaxNum of the first board";
    EXPECT_EQ(added, 4);
    EXPECT_DOUBLE_EQ(Coins(), 1000 - 284);
    EXPECT_EQ(first.CanADAddPin().mCheckStatus, CheckStatus::Fail_MAX);
    EXPECT_EQ(Factory(3).CanADAddPin().mCheckStatus, CheckStatus::Fail_Locked);
}

TEST_F(FactoryProgressionTest, TheUnlockButtonPaysFromThePreviousFactory) {
    mRegistry->DebugUnlock(2);
    // Exactly the price of factory 3, 2000000 * 25, so paying must leave factory 2 with 0.
    Factory(2).mCoinBean->ForceSetCoin(50e6);
    SetCoins(1e12);  // factory 1, on screen: not the payer
    EXPECT_EQ(mRegistry->CanUnlock(2).mCheckStatus, CheckStatus::Fail) << "already unlocked";
    ASSERT_TRUE(mRegistry->CanUnlock(3).mSuccess);

    int changes = 0;
    Brisk::Send::RegisterMsg(
        Brisk::SendType::FactoryChange,
        Brisk::BroadcastCallBack::Lambda([&](const Brisk::BroadcastArgs&) { ++changes; }));
    EXPECT_TRUE(mRegistry->UnlockAndEnter(3));
    EXPECT_EQ(Factory(2).mCoinBean->mCoin(), 0);
    EXPECT_EQ(Factory(1).mCoinBean->mCoin(), 1e12);
    EXPECT_EQ(mRegistry->CurFacID(), 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Levels(Factory(3)), std::vector<int>{1});
    // Factory 3 would now have to pay 1.25e9 and cannot. A refused unlock must also leave the
    // player where he is.
    EXPECT_FALSE(mRegistry->UnlockAndEnter(4));
    EXPECT_EQ(mRegistry->CurFacID(), 3);
}

TEST_F(FactoryProgressionTest, TheNewWorldWindowPaysFromTheCurrentBalance) {
    // Moving on does not need an unlocked target, so the current factory itself can be locked.
    mRegistry->NextFactor(true);  // stands in locked factory 2
    ASSERT_FALSE(Current().IsUnlock());
    SetCoins(1.5e6);
    EXPECT_EQ(mRegistry->CanUnlockByGlobal(2).mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    EXPECT_FALSE(FactoryMgr::Instance().UnlockCurWorld());
    SetCoins(2.5e6);
    // The window's event reaches the registry and unlocks the current factory from its own
    // balance: 2.5e6 - 2e6 leaves 0.5e6.
    Brisk::UIEventEnterNextWorld enter;
    Brisk::EventManager::Broadcast(enter);
    EXPECT_TRUE(Current().IsUnlock());
    EXPECT_DOUBLE_EQ(Coins(), 0.5e6);
    EXPECT_EQ(mRegistry->CurFacID(), 2);
}

TEST_F(FactoryProgressionTest, LeftFactoriesEarnOnceASecond) {
    mRegistry->DebugUnlock(2);
    mRegistry->DebugUnlock(3);
    mRegistry->DebugUnlockAndEnter(2);
    Factory(1).SummonHero(3);
    Factory(3).OnSuccessAddPin();
    Factory(4);  // created, still locked: earns nothing
    // Factory 2 is left out because it is on screen: its coins come from hero hits, not from this
    // once-a-second income.
    const double expected = Factory(1).IncomePerSec() + Factory(3).IncomePerSec();
    ASSERT_GT(Factory(1).IncomePerSec(), 0);
    ASSERT_GT(Factory(3).IncomePerSec(), 0);
    SetCoins(0);

    for (int i = 0; i < 9; ++i)
        Frame(0.1f);
    EXPECT_EQ(Coins(), 0) << "nothing before a full second";
    // Brings the total to 1.05 s, clear of float rounding around the one-second mark.
    Frame(0.15f);
    EXPECT_DOUBLE_EQ(Coins(), expected);
    EXPECT_EQ(Factory(1).mCoinBean->mCoin(), 0) << "credited to the factory on screen";
    // The remainder of a long frame is dropped: 1.9 s pays once.
    Frame(1.9f);
    EXPECT_DOUBLE_EQ(Coins(), 2 * expected);
}

TEST_F(FactoryProgressionTest, IncomeEstimateFollowsPinsBoostTapsAndProfit) {
    FactoryInfo& first = Current();
    AddHeroes(2, 1);  // prices 1 and 5
    first.OnSuccessAddPin();
    const double lap = static_cast<double>(first.mRefLayout->LapTime);
    // The level 1 and level 2 heroes bring 1 + 5 per lap, and the single pin doubles that.
    EXPECT_NEAR(first.IncomeBasePerSec(), (1 + 5) / lap * 2, 1e-12);
    EXPECT_DOUBLE_EQ(first.IncomePerSec(), first.IncomeBasePerSec());
    EXPECT_DOUBLE_EQ(FactoryMgr::Instance().IncomeBasePerSec(), first.IncomeBasePerSec());

    const double base = first.IncomeBasePerSec();
    mData->mTouchSpeed = 1.5f;
    EXPECT_FLOAT_EQ(first.SpeedMulti(), 1.5f);
    // Boost and taps do not multiply: 1.5 from taps becomes 2 with the boost, not 3.
    mData->OpenBoost();
    EXPECT_FLOAT_EQ(first.SpeedMulti(), 2.f);
    EXPECT_NEAR(first.IncomePerSec(), 2 * base, 1e-9);
    EXPECT_DOUBLE_EQ(first.IncomeBasePerSec(), base) << "the base ignores speed";

    mData->OpenProfitBuff(30);
    EXPECT_DOUBLE_EQ(first.IncomeBasePerSec(), 2 * base) << "the profit buff doubles every price";
}

TEST_F(FactoryProgressionTest, FactoriesBeyondTheTableLoopTheLooksNotThePrices) {
    FactoryInfo& eighth = Factory(8);
    EXPECT_EQ(eighth.RefFactoryID(), 8);
    EXPECT_EQ(eighth.mRefFactory->FactoryType, FactoryType::B);
    EXPECT_EQ(eighth.mRefLayout->PrefabName, "Layout_B_1");
    EXPECT_EQ(eighth.mRefLayout->FactoryID, 8);
    // Only the looks repeat; the price still scales with the real id, 1000 * 78125 for factory 8.
    EXPECT_DOUBLE_EQ(eighth.UpLayoutCost(), 1000 * std::pow(5.0, 7));
    // A locked factory has had no summon yet, so the cost is 0. Unlocking gives it the free hero
    // as summon 1, and the cost becomes 10 * 78125 = 781250.
    EXPECT_DOUBLE_EQ(eighth.SummonTimesUpCost(), 0);
    mRegistry->DebugUnlock(8);
    EXPECT_DOUBLE_EQ(eighth.SummonTimesUpCost(), 10 * std::pow(5.0, 7));
    ASSERT_EQ(eighth.mHeros.size(), 1u);
    EXPECT_EQ(eighth.mHeros[0]->Prefab(), "Ball_B_1");
    EXPECT_DOUBLE_EQ(eighth.mHeros[0]->UnitPrice(), std::pow(5.0, 7));
}

// Single precision ended the chain near factory 30 and later wrote NaN coins; neither may happen.
TEST_F(FactoryProgressionTest, LateFactoriesKeepFiniteCostsAndNoBalanceTurnsNaN) {
    EXPECT_TRUE(std::isfinite(mRegistry->UnlockCost(40)));
    EXPECT_GT(mRegistry->UnlockCost(40), mRegistry->UnlockCost(39));

    // So far out that even double precision overflows: infinite prices, infinite coins.
    mRegistry->DebugUnlockAndEnter(500);
    FactoryInfo& far = Current();
    far.mHeros[0]->TriggerAddCoin(1);
    EXPECT_EQ(Coins(), std::numeric_limits<double>::infinity());
    ASSERT_TRUE(far.CanSummonUp().mSuccess);
    // Infinity minus infinity is NaN in floating point, so a plain subtraction would ruin the
    // balance. Both the live and the saved value are checked, because a saved NaN would come back
    // on the next start.
    far.UpSummon();  // pays an infinite price
    EXPECT_FALSE(std::isnan(Coins()));
    EXPECT_FALSE(std::isnan(Brisk::LocalSave::GetDouble("Fac_500_Coin")));
    EXPECT_EQ(far.mHeros.size(), 2u);
}

TEST_F(FactoryProgressionTest, EnteringAFactoryTopsUpWithoutANeighbourToCarryFrom) {
    SetCoins(40);
    // The top-up turns 40 into 140. Repeating it below adds nothing, so setting up the scene again
    // cannot pile up coins.
    mRegistry->ApplyCoinTopUp();
    mRegistry->ApplyCoinCarryOver();  // first set-up after start: nothing was left
    EXPECT_DOUBLE_EQ(Coins(), 140);
    mRegistry->ApplyCoinTopUp();
    EXPECT_DOUBLE_EQ(Coins(), 140);
}

TEST_F(FactoryProgressionTest, SwitchingCarriesTheBalanceAlong) {
    // Factory 4 has to exist before the switch for the carry to be seen reaching it as a neighbour
    // of factory 3.
    Factory(4);  // already created
    mRegistry->DebugUnlockAndEnter(2);
    Factory(2).mCoinBean->ForceSetCoin(5000);
    Factory(3).mCoinBean->ForceSetCoin(7);

    mRegistry->NextFactor(true);  // 2 -> 3
    // Top-up first, then carry-over: the carried 5000 overwrites the entered factory's balance,
    // including whatever the top-up made of its 7.
    mRegistry->ApplyCoinTopUp();
    mRegistry->ApplyCoinCarryOver();
    EXPECT_EQ(Factory(3).mCoinBean->mCoin(), 5000) << "the carry replaces the top-up";
    EXPECT_EQ(Factory(4).mCoinBean->mCoin(), 5000);
    EXPECT_EQ(Factory(2).mCoinBean->mCoin(), 5000);

    Factory(3).mCoinBean->AddCoin(-1000);
    // A value unlike the others, so that the carry into factory 1 shows.
    Factory(1).mCoinBean->ForceSetCoin(1);
    // Back in factory 2 the neighbours are 1 and 3. Factory 1 takes the 4000, while factory 4, two
    // steps away, keeps the 5000 from the earlier switch.
    mRegistry->NextFactor(false);  // 3 -> 2
    mRegistry->ApplyCoinTopUp();
    mRegistry->ApplyCoinCarryOver();
    EXPECT_EQ(Factory(2).mCoinBean->mCoin(), 4000);
    EXPECT_EQ(Factory(1).mCoinBean->mCoin(), 4000);
    EXPECT_EQ(Factory(4).mCoinBean->mCoin(), 5000) << "only the neighbours follow";
}

}  // namespace
}  // namespace Kiln::test
