// Achievements through a whole headless game with the switch on: targets, what a report counts,
// collecting, the profit a collected one pays, and what the save may hold.
#include <any>
#include <vector>

#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/Send.h"
#include "meta/MetaFeaturesFixture.h"

namespace Kiln::test {
namespace {

// Builds a table row in memory. Floor 0 means any floor; the profit is 0.5 for each row, which the
// profit tests rely on.
std::shared_ptr<RefAchievement> Row(int index, int factory, int floor, int condition, float difficulty) {
    auto row = std::make_shared<RefAchievement>();
    row->Index = index;
    row->FactoryID = factory;
    row->FloorNum = floor;
    row->Condition = condition;
    row->Difficulty = difficulty;
    row->Profit = 0.5f;
    row->Desc = "Score {0} hits";
    return row;
}

// Runs on the full game of the base fixture, but lets a test replace the achievement table and
// manager with a few rows of its own. It also records each message that an achievement has become
// completable.
class AchievementMgrTest : public MetaFeaturesTest {
protected:
    void SetUp() override {
        MetaFeaturesTest::SetUp();
        Brisk::Send::RegisterMsg(Brisk::SendType::AchievementCanComplete, this,
                                 &AchievementMgrTest::OnCanComplete);
    }
    void TearDown() override {
        // Unregistered before the base tears the game down, so that no message can reach a fixture
        // that is going away.
        Brisk::Send::UnregisterMsg(Brisk::SendType::AchievementCanComplete, this,
                                   &AchievementMgrTest::OnCanComplete);
        MetaFeaturesTest::TearDown();
    }
    void OnCanComplete(const Brisk::BroadcastArgs& args) {
        mCanComplete.push_back(std::any_cast<int>(args.at(0)));
    }

    /// A manager over `rows` alone, on a save without achievement keys.
    void UseAchievements(std::initializer_list<std::shared_ptr<RefAchievement>> rows) {
        // The table is emptied first, then filled, and the manager is created last, because it has
        // to find exactly these rows. Progress and state are stored under each row's Index, so
        // both keys are deleted or an earlier test's values would be read back.
        RefAchievement::ClearCache();
        for (const auto& row : rows) {
            engine::SettingsStore::Instance().DeleteKey("AchievementCurValue_" + std::to_string(row->Index));
            engine::SettingsStore::Instance().DeleteKey("AchievementState_" + std::to_string(row->Index));
            RefAchievement::Store(row->Index, row);
        }
        AchievementMgr::Create();
    }
    // The second argument is a position in that factory's list, not a row Index; at() throws if
    // there is no such entry.
    AchievementData& Data(int facID, int i) { return *achievements().GetDataList(facID).at(i); }

    // First argument of each message. Rows 1 and 2 of factory 1 both add a 1 in the report test,
    // so it is not the row's Index.
    std::vector<int> mCanComplete;
};

TEST_F(AchievementMgrTest, TheTargetIsDifficultyTimesConditionTruncated) {
    struct Case {
        int condition;
        float difficulty;
        int target;
    };
    // 10 x 0.33 is 3.3 and truncates to 3. The target of 0 is here because progress divided by it
    // must still read as 0.
    const Case cases[] = {{10, 1.5f, 15}, {10, 0.33f, 3}, {10, 1.f, 10}, {0, 2.f, 0}};
    for (const Case& c : cases) {
        AchievementData data(Row(1, 1, 0, c.condition, c.difficulty));
        EXPECT_EQ(data.GetCondition(), c.target) << c.condition << " x " << c.difficulty;
        EXPECT_EQ(data.GetProgress(), 0.f);  // also for a target of 0
    }
}

TEST_F(AchievementMgrTest, AReportCountsOnItsFloorOrAnyFloorUntilCompletable) {
    UseAchievements(
        {Row(1, 1, 2, 10, 1.5f), Row(2, 1, 0, 10, 1.5f), Row(3, 1, 3, 10, 1.5f), Row(4, 2, 0, 10, 1.5f)});
    // A report names factory, floor and amount. Each target is 15, so 10 leaves both matching rows
    // short of it.
    achievements().AddAchievement(1, 2, 10);
    EXPECT_EQ(Data(1, 0).CurValue(), 10);
    EXPECT_EQ(Data(1, 1).CurValue(), 10);
    EXPECT_EQ(Data(1, 2).CurValue(), 0);  // floor 3 only
    EXPECT_EQ(Data(2, 0).CurValue(), 0);  // another factory

    // 10 + 7 = 17 passes 15, and the surplus is kept, not cut to the target. From then on the row
    // is completable and the next 7 is ignored.
    achievements().AddAchievement(1, 2, 7);
    EXPECT_EQ(Data(1, 0).CurValue(), 17);  // carried past the target once
    EXPECT_EQ(mCanComplete, (std::vector<int>{1, 1}));
    achievements().AddAchievement(1, 2, 7);
    EXPECT_EQ(Data(1, 0).CurValue(), 17);
    EXPECT_EQ(mCanComplete.size(), 2u);  // announced once each
    EXPECT_EQ(achievements().GetCanCompleteCount(1), 2);
    achievements().AddAchievement(9, 0, 5);  // an unknown factory does nothing
}

TEST_F(AchievementMgrTest, CollectingNeedsACompletableAchievementAndAddsItsProfit) {
    UseAchievements({Row(1, 1, 0, 2, 1.f), Row(2, 1, 0, 50, 1.f)});
    // Progress is 0 of 50, so this call must change nothing.
    Data(1, 1).Complete();
    EXPECT_EQ(Data(1, 1).State(), AchievementState::Doing);
    achievements().AddAchievement(1, 0, 2);
    Data(1, 0).Complete();
    EXPECT_EQ(Data(1, 0).State(), AchievementState::Complete);
    EXPECT_FLOAT_EQ(achievements().GetProfit(1), 0.5f);
    // Factory 4 has no rows at all and still answers with a profit of 0.
    EXPECT_FLOAT_EQ(achievements().GetProfit(4), 0.f);
    achievements().AddAchievement(1, 0, 5);
    EXPECT_EQ(Data(1, 0).CurValue(), 2);  // a collected one counts no more
}

// Hits on the boards count for the factory on screen, on the board's level, and a collected
// achievement pays its profit on top of each hit.
TEST_F(AchievementMgrTest, HitsCountAndCollectedProfitIsPaidOnTop) {
    const int facID = FactoryDataMgr::Instance()->CurFacID();
    const int floor = FactoryDataMgr::Instance()->CurFactoryInfo()->mLayoutLevel();
    // Both rows need three hits; the second asks for the floor above the current one, so the same
    // hits must pass it by.
    UseAchievements({Row(1, facID, 0, 3, 1.f), Row(2, facID, floor + 1, 3, 1.f)});
    for (int i = 0; i < 3; ++i)
        Brisk::EventManager::Broadcast(Brisk::LGEventEarnCoin(facID, 1, 10.0));
    EXPECT_EQ(Data(facID, 0).CurValue(), 3);
    EXPECT_EQ(Data(facID, 1).CurValue(), 0);

    Data(facID, 0).Complete();
    const double before = CoinMgr::Instance()->mCoin();
    Brisk::EventManager::Broadcast(Brisk::LGEventEarnCoin(facID, 1, 10.0));
    // The collected row pays 0.5 of the 10 earned, which is 5.
    EXPECT_DOUBLE_EQ(CoinMgr::Instance()->mCoin() - before, 5.0);  // the hit's own 10 is paid by the hero
}

TEST_F(AchievementMgrTest, AStoredStateOutsideDoingAndCompleteReadsAsDoing) {
    struct Case {
        int stored;
        AchievementState state;
    };
    const Case cases[] = {{0, AchievementState::Doing},
                          {1, AchievementState::Doing},
                          {2, AchievementState::Doing},
                          {3, AchievementState::Complete},
                          {7, AchievementState::Doing}};
    for (const Case& c : cases) {
        // The suffix is the Index of the row below. A new AchievementData is built after each
        // write, so that it meets the stored value under test.
        engine::SettingsStore::Instance().SetInt("AchievementState_1", c.stored);
        AchievementData data(Row(1, 1, 0, 10, 1.f));
        EXPECT_EQ(data.State(), c.state) << c.stored;
    }
}

TEST_F(AchievementMgrTest, AReleasedManagerNoLongerCounts) {
    UseAchievements({Row(1, FactoryDataMgr::Instance()->CurFacID(), 0, 100, 1.f)});
    // Other parts of the game may listen to this event too, so the test checks for a drop of
    // exactly one and not for zero.
    const std::size_t listeners = Brisk::EventManager::ListenerCount<Brisk::LGEventEarnCoin>();
    AchievementMgr::DestroyInstance();
    EXPECT_EQ(Brisk::EventManager::ListenerCount<Brisk::LGEventEarnCoin>(), listeners - 1);
    // If the subscription were still there, this would call into the destroyed manager.
    Brisk::EventManager::Broadcast(Brisk::LGEventEarnCoin(1, 1, 10.0));
}

}  // namespace
}  // namespace Kiln::test
