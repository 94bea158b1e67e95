// The checks of the mission and achievement tables: each fault a designer may write is named by
// its column, and the shipped tables pass.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseRefDataMgr.h"
#include "data/MetaContentCheck.h"
#include "engine/assets/Resources.h"

namespace Kiln::test {
namespace {

std::shared_ptr<RefMission> GoodMission() {
    auto m = std::make_shared<RefMission>();
    m->line = 3;
    m->MissionId = 1;
    m->IsActive = 1;
    m->MissionType = MissionType::T_SummonHeroTimes;
    m->Condition = 5;
    m->Desc = "Summon {0} balls";
    m->RewardType = RewardType::Coin;
    return m;
}

// The achievement counterpart of GoodMission. Condition and Difficulty work together: 10 * 1 gives
// a usable target, while 10 * 0.05 = 0.5 is cut to 0 and is reported under Condition, although
// Difficulty was the cell that changed.
std::shared_ptr<RefAchievement> GoodAchievement() {
    auto a = std::make_shared<RefAchievement>();
    a->line = 3;
    a->Index = 1;
    a->FactoryID = 1;
    a->Desc = "Score {0} hits";
    a->Condition = 10;
    a->Difficulty = 1.f;
    a->Profit = 0.1f;
    return a;
}

TEST(MetaContentCheck, AMissionFaultIsNamedByItsColumn) {
    struct Case {
        std::function<void(RefMission&)> fault;
        const char* column;  // "" for a good row
    };
    // Condition is judged by the mission type: 5 is good for summoning, 7 is past the six
    // factories for T_ReachFactory, and 9 is too high for T_ReachFloor although it is positive.
    // Desc needs the {0} mark exactly once, so both a text without it and one with two are
    // refused.
    const Case cases[] = {
        {[](RefMission&) {}, ""},
        {[](RefMission& m) { m.MissionId = 0; }, "MissionId"},
        {[](RefMission& m) { m.IsActive = 2; }, "IsActive"},
        {[](RefMission& m) { m.MissionType = MissionType::C_Earn; }, "MissionType"},
        {[](RefMission& m) { m.Condition = 0; }, "Condition"},
        {[](RefMission& m) { m.MissionType = MissionType::T_ReachFloor, m.Condition = 9; }, "Condition"},
        {[](RefMission& m) { m.MissionType = MissionType::T_ReachFactory, m.Condition = 7; }, "Condition"},
        {[](RefMission& m) { m.RewardType = RewardType::Diamond; }, "RewardType"},
        {[](RefMission& m) { m.Desc = "Summon balls"; }, "Desc"},
        {[](RefMission& m) { m.Desc = "{0} of {0}"; }, "Desc"},
    };
    for (const Case& c : cases) {
        auto row = GoodMission();
        c.fault(*row);
        // The 6 is the number of factories the rows may refer to. An empty result means that no
        // fault was found.
        const std::string problem = CheckMissionRows({row}, 6);
        SCOPED_TRACE(problem);
        if (*c.column == '\0') {
            EXPECT_TRUE(problem.empty());
            continue;
        }
        EXPECT_NE(problem.find("table Refdata/Mission, line 3, column " + std::string(c.column)),
                  std::string::npos);
    }
    // A table without rows is a fault in itself, so an empty list must not pass as a good one.
    EXPECT_NE(CheckMissionRows({}, 6), "");
}

TEST(MetaContentCheck, AnAchievementFaultIsNamedByItsColumn) {
    struct Case {
        std::function<void(RefAchievement&)> fault;
        const char* column;
    };
    // With six factories, FactoryID 7 lies just past the last one. The first case changes nothing
    // and guards against a check that refuses good rows.
    const Case cases[] = {
        {[](RefAchievement&) {}, ""},
        {[](RefAchievement& a) { a.Index = 0; }, "Index"},
        {[](RefAchievement& a) { a.FactoryID = 7; }, "FactoryID"},
        {[](RefAchievement& a) { a.FloorNum = 9; }, "FloorNum"},
        {[](RefAchievement& a) { a.Condition = 0; }, "Condition"},
        {[](RefAchievement& a) { a.Difficulty = 0.05f; }, "Condition"},  // trunc(0.5) = 0
        {[](RefAchievement& a) { a.Profit = -1.f; }, "Profit"},
        {[](RefAchievement& a) { a.Desc = "Score hits"; }, "Desc"},
    };
    for (const Case& c : cases) {
        auto row = GoodAchievement();
        c.fault(*row);
        const std::string problem = CheckAchievementRows({row}, 6);
        SCOPED_TRACE(problem);
        if (*c.column == '\0') {
            EXPECT_TRUE(problem.empty());
            continue;
        }
        EXPECT_NE(problem.find("table Refdata/Achievement, line 3, column " + std::string(c.column)),
                  std::string::npos);
    }
}

TEST(MetaContentCheck, TheShippedTablesPass) {
    // The root and the prefix must be set before LoadNow, which finds the tables through them.
    // ResetState comes first as well, so that loads made by earlier tests do not count here.
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    engine::Resources::SetProjectPrefix("Kiln");
    BaseRefDataMgr::ResetState();
    ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefMission>("Kiln/Refdata/Mission"));
    ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefAchievement>("Kiln/Refdata/Achievement"));
    // The checks take the rows from loadOrder, which LoadNow has filled, and not from text parsed
    // here.
    EXPECT_EQ(CheckMissionRows(RefMission::loadOrder, 6), "");
    EXPECT_EQ(CheckAchievementRows(RefAchievement::loadOrder, 6), "");
    // An exact count catches a row that was dropped or added, which a check of the rows one by one
    // would not notice.
    EXPECT_EQ(RefAchievement::loadOrder.size(), 18u);
    // The row caches and the prefix are static and outlive this test, so they are emptied for the
    // tests that run later in the same process.
    RefMission::ClearCache();
    RefAchievement::ClearCache();
    engine::Resources::SetProjectPrefix("");
}

}  // namespace
}  // namespace Kiln::test
