/*
 * Loads small tables from text into the typed record classes and checks how cells become fields
 * and keys. Text goes through LoadTableByText to a ParsedTable, and LoadByTable then fills a map
 * from it, in most tests the static cacheMap of the record class. Lookups through GetRef and
 * GetByKeys read those static maps, so the fixture empties them around each test. A bad enum cell
 * stops a load, while a missing column or a bad number leaves a default value.
 */
#include <gtest/gtest.h>

#include "data/RefBase.h"
#include "data/refs/RefFactory.h"
#include "data/refs/RefHero.h"
#include "data/refs/RefLayout.h"
#include "data/refs/RefUpgrade.h"
#include "engine/core/Log.h"

namespace Kiln {
namespace {

// The caches and the abort text belong to the record classes and not to a test, so they are
// cleared both before and after; otherwise rows from one test would answer the lookups of another.
class RefRecordTest : public ::testing::Test {
protected:
    void SetUp() override { ClearAll(); }
    void TearDown() override { ClearAll(); }
    static void ClearAll() {
        RefFactory::ClearCache();
        RefHero::ClearCache();
        RefLayout::ClearCache();
        RefUpgrade::ClearCache();
        RefBase::sLoadAbort.clear();
    }
    template <class T>
    static bool Load(const std::string& text) {
        RefBase::sLoadAbort.clear();
        return D2TableMgr::LoadByTable(T::cacheMap, D2TableMgr::LoadTableByText("T", text));
    }
};

// The leading space makes the two first cells differ as text, which keeps them clear of the
// parser's rule against duplicate first cells, yet both convert to the key 101. The second row
// therefore replaces the first.
TEST_F(RefRecordTest, CellsConvertByTypeAndTheLaterKeyWins) {
    ASSERT_TRUE(
        Load<RefLayout>("c\nLayoutID\tFactoryID\tLevel\tPrefabName\tHeroMaxNum\tPinMaxNum\tLapTime\n"
                        "101\t1\t1\tL_1\t6\t\tx\n"
                        " 101\t1\t2\tL_2\t8\t9\t4.5\n"));
    ASSERT_EQ(RefLayout::cacheMap.size(), 1u);
    auto l = RefLayout::GetRef(101);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Level, 2);
    EXPECT_FLOAT_EQ(l->LapTime, 4.5f);
    EXPECT_EQ(l->line, 4);
    ASSERT_TRUE(
        Load<RefLayout>("c\nLayoutID\tFactoryID\tLevel\tPrefabName\tHeroMaxNum\tPinMaxNum\tLapTime\n"
                        "102\t1\t1\tL\t6\t\tx\n"));
    EXPECT_EQ(RefLayout::GetRef(102)->PinMaxNum, 0) << "empty cell";
    EXPECT_FLOAT_EQ(RefLayout::GetRef(102)->LapTime, 0.f) << "unparsable cell";
}

// A missing column does not stop the load: the field keeps its empty default and an error is
// logged. The message names the record class RefFactory and not the table name "T" that was passed
// in.
TEST_F(RefRecordTest, MissingColumnIsReportedPerRecordWithTheExactText) {
    engine::LogCapture log;
    ASSERT_TRUE(Load<RefFactory>("c\nIndex\tFactoryType\n1\tA\n"));
    EXPECT_EQ(RefFactory::GetRef(1)->PrefabName, "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "表\"RefFactory\"：第3行第PrefabName列数据填写错误: "));
}

TEST_F(RefRecordTest, EnumCellsByNameIgnoringCase) {
    struct Case {
        const char* cell;
        bool ok;
        UpgradeType expected;
    };
    // Case does not matter and an empty cell reads as Common, but a name that is no member makes
    // the whole load fail and not just the one cell.
    const Case cases[] = {{"epic", true, UpgradeType::Epic},
                          {"COMMON", true, UpgradeType::Common},
                          {"", true, UpgradeType::Common},
                          {"Legendary", false, UpgradeType::Common}};
    for (const Case& c : cases) {
        RefUpgrade::ClearCache();
        engine::LogCapture log;
        // ProfitType gets a valid name, so the outcome depends on the UpgradeType cell alone.
        const bool ok = Load<RefUpgrade>(std::string("c\nIndex\tUpgradeType\tProfitType\n1\t") + c.cell +
                                         "\tBoostTime\n");
        EXPECT_EQ(ok, c.ok) << c.cell;
        if (c.ok) {
            EXPECT_EQ(RefUpgrade::GetRef(1)->UpgradeType, c.expected) << c.cell;
        } else {
            EXPECT_NE(RefBase::sLoadAbort.find("names no"), std::string::npos);
        }
    }
}

// An empty cell is accepted for UpgradeType but not for FactoryType, which has no member of value
// zero to stand for it. The failed load must leave no half-read row in the cache.
TEST_F(RefRecordTest, EmptyFactoryTypeHasNoZeroMemberAndStopsTheLoad) {
    engine::LogCapture log;
    EXPECT_FALSE(Load<RefFactory>("c\nIndex\tPrefabName\tFactoryType\n1\tF\t\n"));
    EXPECT_TRUE(RefFactory::cacheMap.empty());
}

TEST_F(RefRecordTest, FactoriesAndHeroesWrapPastTheTable) {
    ASSERT_TRUE(Load<RefFactory>("c\nIndex\tPrefabName\tFactoryType\n1\tF1\tA\n2\tF2\tB\n3\tF3\tC\n"));
    // Three factories with ten heroes each, keyed 100 * factory + level: factory 2, level 3
    // becomes 203 with the prefab "B2_3". The prefab name shows later which row a wrapped lookup
    // really used.
    std::string heroes = "c\nHeroID\tFactoryID\tLevel\tPrefabName\tShowPrefab\n";
    for (int f = 1; f <= 3; ++f)
        for (int l = 1; l <= 10; ++l)
            heroes += std::to_string(100 * f + l) + "\t" + std::to_string(f) + "\t" + std::to_string(l) +
                      "\tB" + std::to_string(f) + "_" + std::to_string(l) + "\tS\n";
    ASSERT_TRUE(Load<RefHero>(heroes));

    // Numbers start at 1, so with three factories 3 stays 3 and does not become 0, while 7 gives
    // (7 - 1) % 3 + 1 = 1.
    EXPECT_EQ(RefFactory::Loop2RealFacID(3), 3);
    EXPECT_EQ(RefFactory::Loop2RealFacID(7), 1);
    // Factory 5 wraps to row 2 and takes its prefab, but carries the Index that was asked for.
    // That needs a separate object, since writing 5 into the cached row would spoil later lookups
    // of factory 2.
    auto f5 = RefFactory::GetRef(5);
    ASSERT_TRUE(f5);
    EXPECT_EQ(f5->Index, 5);
    EXPECT_EQ(f5->PrefabName, "F2");
    EXPECT_EQ(RefFactory::cacheMap.at(2)->Index, 2) << "the cached row is never changed";

    // Both keys wrap: factory 4 of three becomes 1 and level 12 of ten becomes 2, hence "B1_2".
    // The result still reports the factory and level of the request.
    auto h = RefHero::GetByKeys(4, 12);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->PrefabName, "B1_2");
    EXPECT_EQ(h->FactoryID, 4);
    EXPECT_EQ(h->Level, 12);
    EXPECT_EQ(RefHero::GetByKeys(2, 3).get(), RefHero::cacheMap.at(203).get())
        << "an exact match is the row itself";
}

// The same parsed table fills maps with three key types, so the key conversion must follow the map
// and not the record. "b" is no number and lands on 0, stays "b" as text, and matches
// FactoryType::B without regard to case.
TEST_F(RefRecordTest, OneRecordIsKeyedByItsKeyColumnInTheTablesKeyType) {
    engine::LogCapture log;
    const ParsedTable parsed =
        D2TableMgr::LoadTableByText("T", "c\nIndex\tPrefabName\tFactoryType\n12\tP12\tA\nb\tPb\tB\n");
    std::map<int, std::shared_ptr<RefFactory>> byInt;
    std::map<std::string, std::shared_ptr<RefFactory>> byText;
    std::map<FactoryType, std::shared_ptr<RefFactory>> byEnum;
    ASSERT_TRUE(D2TableMgr::LoadByTable(byInt, parsed));
    ASSERT_TRUE(D2TableMgr::LoadByTable(byText, parsed));
    ASSERT_TRUE(D2TableMgr::LoadByTable(byEnum, parsed));
    struct Case {
        std::shared_ptr<RefFactory> row;
        const char* prefab;
        int line;
    };
    // Indexing a map inserts a null row when the key is absent; the ASSERT_TRUE in the loop turns
    // that into a failure before the row is used.
    const Case cases[] = {{byInt[12], "P12", 3},
                          {byInt[0], "Pb", 4},
                          {byText["12"], "P12", 3},
                          {byText["b"], "Pb", 4},
                          {byEnum[FactoryType::B], "Pb", 4}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.row) << c.prefab;
        EXPECT_EQ(c.row->PrefabName, c.prefab);
        EXPECT_EQ(c.row->line, c.line);
    }
    EXPECT_EQ(byEnum.size(), 2u) << "\"12\" names no member: the zero key";
    // Loading into a map of the caller's own must leave the static cache and its load order
    // untouched.
    EXPECT_TRUE(RefFactory::cacheMap.empty() && RefFactory::loadOrder.empty()) << "another table was filled";
    EXPECT_EQ(RefBase::lineValue, nullptr);

    // Without a key column every record lands on the zero key; the later one wins.
    std::map<int, std::shared_ptr<RefFactory>> keyless;
    const ParsedTable noKey = D2TableMgr::LoadTableByText("T", "c\nPrefabName\tFactoryType\nP1\tA\nP2\tB\n");
    // RecordView holds pointers into noKey, so the table has to outlive the call. The line number
    // is passed by hand here because no loop over the table supplies it.
    ASSERT_TRUE(D2TableMgr::LoadGenericLineBySelf(keyless, RecordView{&noKey, &noKey.records[0]}, 3));
    ASSERT_TRUE(D2TableMgr::LoadGenericLineBySelf(keyless, RecordView{&noKey, &noKey.records[1]}, 4));
    ASSERT_EQ(keyless.size(), 1u);
    EXPECT_EQ(keyless[0]->PrefabName, "P2");
}

// The caches are empty here, which also covers wrapping with no factories: facID 1 must still give
// realFacID 1. A failed lookup returns null and logs the key it was asked for.
TEST_F(RefRecordTest, LookupsOfMissingKeysLogAndGiveNone) {
    engine::LogCapture log;
    EXPECT_EQ(RefFactory::GetRef(1), nullptr);
    EXPECT_EQ(RefLayout::GetByKeys(1, 1), nullptr);
    EXPECT_EQ(RefUpgrade::GetRef(9), nullptr);
    EXPECT_TRUE(log.Contains("error RefMap key:1"));
    EXPECT_TRUE(log.Contains("error RefLayout key: facID 1 realFacID 1 level 1"));
    EXPECT_TRUE(log.Contains("error RefUpgrade key:9"));
}

}  // namespace
}  // namespace Kiln
