/*
 * Runs the upgrade system inside a launched game and checks prices, purchases, locks, counts and
 * the effects of a level. Tests find an item by its table index, set its level or the balances
 * directly, and then go through the same calls the game uses. Levels feed back into other results:
 * research levels lower later common prices, and boost levels lengthen the maximum boost time.
 * Common items are paid in coins and epic ones in diamonds. Some tests edit the live table row,
 * which changes the item's behaviour at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/DataMgr.h"
#include "data/FeatureSwitches.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/UpgradeCost.h"
#include "economy/UpgradeMgr.h"
#include "engine/io/SettingsStore.h"
#include "fixtures/GameHarness.h"
#include "framework/messages/Send.h"
#include "framework/observable/Observer.h"

namespace Kiln::test {
namespace {

/// The whole game with upgrades on, on factory 1, over the shipped Upgrade table: items 1 and 2
/// are factory 1's research and gold, 3 and 4 factory 2's, 101..103 the epic items.
class UpgradeMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch is set before the launch, which then creates the upgrade manager.
        game.SetFeatures(*ParseFeatureList("upgrade"));
        Start();
    }
    // Also used in mid-test to launch the game again over the stored data.
    void Start() {
        game.Launch();
        game.RunUntilReady();
        ASSERT_TRUE(game.launch()->mIsIninted());
        ASSERT_TRUE(UpgradeMgr::HasInstance());
    }
    static UpgradeMgr& Mgr() { return *UpgradeMgr::Instance(); }
    // Gives the manager's own item, so changes to its level or table row are seen by the manager.
    // An unknown index throws, which fails the test instead of handing out a wrong item.
    static UpgradeInfo& ByIndex(int index) {
        for (auto& [type, items] : Mgr().upgradeDic)
            for (auto& item : items)
                if (item->refUpgrade->Index == index) return *item;
        throw std::out_of_range("no upgrade " + std::to_string(index));
    }
    static void SetCoins(double coins) { CoinMgr::Instance()->mCoinBean()->ForceSetCoin(coins); }
    static double Coins() { return CoinMgr::Instance()->mCoin(); }
    static void SetDiamonds(double diamonds) {
        // Diamonds are set by adding the difference, which is negative when the balance has to
        // drop.
        DataMgr::Instance()->AddDiamond(diamonds - DataMgr::Instance()->mDiamond());
    }

    GameHarness game;
};

TEST_F(UpgradeMgrTest, GroupsTheTableByCurrencyAndListsOnlyTheFactorysCommonItems) {
    EXPECT_EQ(Mgr().upgradeDic[UpgradeType::Common].size(), 4u);
    EXPECT_EQ(Mgr().upgradeDic[UpgradeType::Epic].size(), 3u);
    const auto common = Mgr().GetTypeList(UpgradeType::Common, 1);
    ASSERT_EQ(common.size(), 2u);
    EXPECT_EQ(common[0]->refUpgrade->Index, 1);
    EXPECT_EQ(common[1]->refUpgrade->Index, 2);
    EXPECT_EQ(Mgr().GetTypeList(UpgradeType::Epic, 1).size(), 3u);
    EXPECT_TRUE(Mgr().GetTypeList(UpgradeType::Common, 3).empty());
}

TEST_F(UpgradeMgrTest, ProfitSumsTheFactorysItemsAndTheEpicOnes) {
    ByIndex(1).mLevel->SetVal(2);    // 0.03 each, factory 1
    ByIndex(3).mLevel->SetVal(5);    // factory 2: not counted in factory 1
    ByIndex(102).mLevel->SetVal(3);  // 0.02 each, every factory
    // Two levels of 0.03 plus three epic levels of 0.02. For factory 2 the common share is 5 *
    // 0.03 = 0.15 and the epic share stays the same.
    EXPECT_NEAR(Mgr().GetProfit(ProfitType::ResearchCost, 1), 0.06 + 0.06, 1e-6);
    EXPECT_NEAR(Mgr().GetProfit(ProfitType::ResearchCost, 2), 0.15 + 0.06, 1e-6);
    EXPECT_FLOAT_EQ(Mgr().GetProfit(ProfitType::GoldProduct, 1), 0.f);
}

TEST_F(UpgradeMgrTest, ProfitTextsFollowTheKindOfProfit) {
    struct Case {
        ProfitType type;
        float profit;
        int level;
        const char* text;
    };
    // Time profits are given in minutes and the others in percent, with a minus for the research
    // discount. The value is profit times level, so 0.5 at level 2 is 1 minute; 12.5% is rounded
    // to 13%.
    const Case cases[] = {
        {ProfitType::BoostTime, 0.5f, 2, "+1 min"},  {ProfitType::AutoCollectTime, 0.5f, 1, "+0.5 min"},
        {ProfitType::ResearchCost, 0.03f, 1, "-3%"}, {ProfitType::GoldProduct, 0.1f, 3, "+30%"},
        {ProfitType::FreeCash, 0.15f, 1, "+15%"},    {ProfitType::ConveyorSpeed, 0.125f, 1, "+13%"},
    };
    // A copy of the row, so that changing its type and profit leaves the game's table alone.
    auto record = std::make_shared<RefUpgrade>(*ByIndex(1).refUpgrade);
    record->Index = 900;
    UpgradeInfo info(record);
    for (const Case& c : cases) {
        record->ProfitType = c.type;
        record->Profit = c.profit;
        EXPECT_EQ(info.GetProfitStr(c.level), c.text) << static_cast<int>(c.type);
    }
}

TEST_F(UpgradeMgrTest, APaidLevelCostsThePriceAndRaisesTheLevel) {
    UpgradeInfo& research = ByIndex(1);
    const double cost = research.GetCost();
    // The price at level 0 is 50 * 1.43 = 71.5, within the 100 coins set below.
    EXPECT_NEAR(cost, 50 * 1.43, 1e-4);
    SetCoins(100);
    ASSERT_TRUE(research.CanUpgrade());
    EXPECT_TRUE(research.Upgrade(false));
    EXPECT_EQ(research.Level(), 1);
    EXPECT_NEAR(Coins(), 100 - cost, 1e-6);
    // Level 1 raises the undiscounted price to 93, and the item's own 3% brings it to 90.21.
    EXPECT_NEAR(research.GetCost(), 50 * 1.86 * (1 - 0.03), 1e-3) << "its own discount applies from now on";
}

// A paid level needs the balance at the moment of the purchase; nothing ever goes past Max.
TEST_F(UpgradeMgrTest, AnUnaffordableOrFullItemIsNotRaised) {
    UpgradeInfo& research = ByIndex(1);
    SetCoins(10);
    EXPECT_FALSE(research.Upgrade(false));
    EXPECT_EQ(research.Level(), 0);
    EXPECT_DOUBLE_EQ(Coins(), 10) << "the balance never goes negative";
    // At the maximum neither money nor a free level helps: both ways of buying must refuse.
    research.mLevel->SetVal(research.refUpgrade->Max);
    SetCoins(1e30);
    EXPECT_FALSE(research.Upgrade(false));
    EXPECT_FALSE(research.Upgrade(true)) << "a second free level while its video answered";
    EXPECT_EQ(research.Level(), research.refUpgrade->Max);
}

TEST_F(UpgradeMgrTest, ALockedItemCannotBeBoughtWhateverTheBalance) {
    SetCoins(1e30);
    UpgradeInfo& otherFactory = ByIndex(3);
    EXPECT_FALSE(otherFactory.IsUnLock());
    EXPECT_FALSE(otherFactory.CanUpgrade());
    EXPECT_FALSE(otherFactory.Upgrade(false));
    // No free level is offered for a locked item, even though its lock and not the balance stands
    // in the way.
    EXPECT_EQ(otherFactory.CanFreeUpgradeCount(), 0);
    // An epic row bound to one factory (a content slip) is locked elsewhere too.
    UpgradeInfo& epic = ByIndex(101);
    SetDiamonds(1000);
    epic.refUpgrade->FactoryID = 2;
    EXPECT_FALSE(epic.CanUpgrade());
    // Factory 0 binds the row to no factory, so the lock is gone and the 1000 diamonds count
    // again.
    epic.refUpgrade->FactoryID = 0;
    EXPECT_TRUE(epic.CanUpgrade());
}

TEST_F(UpgradeMgrTest, TheFreeLevelCountIsOneForAnUnaffordableUnlockedItemElseZero) {
    UpgradeInfo& research = ByIndex(1);
    SetCoins(0);
    EXPECT_EQ(research.CanFreeUpgradeCount(), 1);
    // With enough coins the player can pay, so the free level is withdrawn.
    SetCoins(1e9);
    EXPECT_EQ(research.CanFreeUpgradeCount(), 0);
    SetCoins(0);
    research.mLevel->SetVal(research.refUpgrade->Max);
    EXPECT_EQ(research.CanFreeUpgradeCount(), 0);
}

TEST_F(UpgradeMgrTest, AResearchDiscountPastTheWholePriceStillCharges) {
    ByIndex(1).refUpgrade->Profit = 0.2f;
    ByIndex(1).mLevel->SetVal(10);  // 200% off as authored
    UpgradeInfo& gold = ByIndex(2);
    const double cost = gold.GetCost();
    EXPECT_GT(cost, 0.0);
    // 80 * 1.43 is 114.4 before the discount. The 200% is held at the largest discount allowed, so
    // a small part of the price remains.
    EXPECT_NEAR(cost, 80 * 1.43 * (1 - kMaxResearchDiscount), 1e-3);
    SetCoins(1000);
    ASSERT_TRUE(gold.Upgrade(false));
    EXPECT_LT(Coins(), 1000) << "a purchase never adds coins";
}

TEST_F(UpgradeMgrTest, AnItemPricedPastDoubleIsNotOffered) {
    // x becomes 400 * 0.86 = 344, and 10^344 does not fit a double.
    ByIndex(2).refUpgrade->GrindRate = 400.f;
    EXPECT_TRUE(std::isinf(ByIndex(2).GetCost()));
    SetCoins(1e300);
    EXPECT_FALSE(ByIndex(2).CanUpgrade());
    const auto common = Mgr().GetTypeList(UpgradeType::Common, 1);
    // The list leaves out the item with the infinite price, so research stands alone.
    ASSERT_EQ(common.size(), 1u);
    EXPECT_EQ(common[0]->refUpgrade->Index, 1);
}

TEST_F(UpgradeMgrTest, CanUpgradeCountCountsWhatTheBalancesPayNow) {
    SetCoins(0);
    SetDiamonds(0);
    EXPECT_EQ(Mgr().GetCanUpgradeCount(1), 0);
    SetCoins(100);  // research (71.5) but not gold (114.4)
    EXPECT_EQ(Mgr().GetCanUpgradeCount(1), 1);
    SetDiamonds(20);  // Long Boost (10) and Master Research (20), not Gold Rush (30)
    // Items are tested one by one against the whole balance: 20 diamonds count both epic items,
    // though together they cost 30. Research makes it three.
    EXPECT_EQ(Mgr().GetCanUpgradeCount(1), 3);
}

// Counts the two ways a level change is announced: the recompute of a registered observer and the
// broadcast message.
class CountingObserver : public Brisk::Observer {
public:
    void ReCompute() override { ++count; }
    void OnMessage(const Brisk::BroadcastArgs&) { ++messages; }
    int count = 0;
    int messages = 0;
};

TEST_F(UpgradeMgrTest, ALevelChangeNotifiesTellsTheWindowsAndLengthensTheBoost) {
    CountingObserver observer;
    Mgr().mSubject.Register(&observer);
    Brisk::Send::RegisterMsg(Brisk::SendType::ResearchRefresh, &observer, &CountingObserver::OnMessage);
    SetDiamonds(100);
    ASSERT_TRUE(ByIndex(101).Upgrade(false));
    ASSERT_TRUE(ByIndex(101).Upgrade(false));
    // Both registrations hold a pointer to the local observer, so they are removed before it goes
    // out of scope.
    Brisk::Send::UnregisterMsg(Brisk::SendType::ResearchRefresh, &observer, &CountingObserver::OnMessage);
    Mgr().mSubject.UnRegister(&observer);
    EXPECT_EQ(observer.count, 2);
    EXPECT_EQ(observer.messages, 2);
    // The first epic level costs 10 diamonds and the second 15.
    EXPECT_DOUBLE_EQ(DataMgr::Instance()->mDiamond(), 100 - 10 - 15);
    // A level adds half a minute, so two levels add 60 s.
    EXPECT_FLOAT_EQ(DataMgr::Instance()->mRealMaxBoostTime, DataMgr::Instance()->MAX_BOOST_TIME + 60.f);
}

// Bought boost minutes hold after a restart, before any further level change.
TEST_F(UpgradeMgrTest, TheBoostLengthComesBackFromTheStoredLevelsAtStartUp) {
    ByIndex(101).mLevel->SetVal(3);
    game.RunSeconds(0.1);
    // Writes the stored level out before the game is launched again.
    engine::SettingsStore::Instance().Flush();
    Start();
    EXPECT_EQ(ByIndex(101).Level(), 3);
    // Three levels of 30 s, with no purchase since the restart.
    EXPECT_FLOAT_EQ(DataMgr::Instance()->mRealMaxBoostTime, DataMgr::Instance()->MAX_BOOST_TIME + 90.f);
}

}  // namespace
}  // namespace Kiln::test
