/*
 * Runs CheckUpgradeContent on the shipped upgrade table and on small tables built from text. The
 * check returns an empty string for usable content and otherwise a message that names the problem.
 * The built tables put a valid row in front of the broken one, so the check must read past good
 * rows to find the fault.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/ContentCheck.h"
#include "data/TableParser.h"
#include "engine/assets/Resources.h"

namespace Kiln::test {
namespace {

// The comment line and the column line that the parser expects before the records. Cells are
// matched to columns by position, so the rows below must keep this order.
constexpr const char* kHeader =
    "# upgrades\n"
    "Index\tFactoryID\tUpgradeType\tName\tIconStr\tDesc\tBaseCost\tProfit\tProfitType\tMax\tGrindRate\n";
// A valid common row belongs to one factory, here 1, and its Desc holds the {0} mark.
constexpr const char* kCommon =
    "1\t1\tCommon\tResearch\tUpgrade_Research\tCosts {0}\t50\t0.03\tResearchCost\t10\t0.5\n";
// A valid epic row has FactoryID 0, the opposite of a common row: it may not be tied to a single
// factory.
constexpr const char* kEpic =
    "101\t0\tEpic\tLong Boost\tUpgrade_LongBoost\tLasts {0}\t10\t0.5\tBoostTime\t6\t5\n";

// Parses the header with the given rows and returns the problem found, or an empty string. The
// table is a local, which is enough because the check returns its result as a string of its own.
std::string Check(const std::string& rows, int factories = 6) {
    const ParsedTable table = D2TableMgr::LoadTableByText("Upgrade", std::string(kHeader) + rows);
    return CheckUpgradeContent(&table, factories);
}

TEST(UpgradeContentCheck, TheShippedTableIsUsable) {
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    const std::optional<std::string> text = engine::Resources::LoadText("Refdata/Upgrade");
    ASSERT_TRUE(text);
    const ParsedTable table = D2TableMgr::LoadTableByText("Upgrade", *text);
    EXPECT_EQ(CheckUpgradeContent(&table, 6), "");
}

TEST(UpgradeContentCheck, NamesTheFirstRowTheItemsCannotUse) {
    struct Case {
        const char* what;
        std::string row;
        const char* problem;  // a part of the message
    };
    // Apart from the repeated row, the cases are otherwise valid rows with one bad cell, so the
    // named column must be the changed one. FactoryID is wrong in three ways: 0 on a common row, 7
    // when there are six factories, and 2 on an epic row.
    const Case cases[] = {
        {"index 0", "0\t1\tCommon\tR\tI\tCosts {0}\t50\t0.03\tResearchCost\t10\t0.5\n", "column Index"},
        {"index twice", std::string(kCommon) + kCommon, "duplicate"},
        {"max 0", "2\t1\tCommon\tR\tI\tCosts {0}\t50\t0.03\tResearchCost\t0\t0.5\n", "column Max"},
        {"grind rate 0", "2\t1\tCommon\tR\tI\tCosts {0}\t50\t0.03\tResearchCost\t10\t0\n",
         "column GrindRate"},
        {"no {0}", "2\t1\tCommon\tR\tI\tCosts\t50\t0.03\tResearchCost\t10\t0.5\n", "column Desc"},
        {"common row of every factory", "2\t0\tCommon\tR\tI\tCosts {0}\t50\t0.03\tResearchCost\t10\t0.5\n",
         "column FactoryID"},
        {"common row past the factories", "2\t7\tCommon\tR\tI\tCosts {0}\t50\t0.03\tResearchCost\t10\t0.5\n",
         "column FactoryID"},
        {"epic row of one factory", "102\t2\tEpic\tR\tI\tCosts {0}\t20\t0.02\tResearchCost\t10\t10\n",
         "column FactoryID"},
        {"unknown profit", "2\t1\tCommon\tR\tI\tCosts {0}\t50\t0.03\tLuck\t10\t0.5\n", "column ProfitType"},
        {"negative cost", "2\t1\tCommon\tR\tI\tCosts {0}\t-5\t0.03\tResearchCost\t10\t0.5\n",
         "column BaseCost"},
    };
    // Both valid rows must pass together first; without this the cases below could fail because of
    // the row put in front of them.
    EXPECT_EQ(Check(std::string(kCommon) + kEpic), "");
    for (const Case& c : cases) {
        // The epic row has index 101, which none of the cases uses, so it cannot cause a duplicate
        // by itself.
        const std::string problem = Check(std::string(kEpic) + c.row);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
    // A header without records is refused, since an empty upgrade table is of no use to the game.
    EXPECT_NE(Check("").find("no rows"), std::string::npos);
}

}  // namespace
}  // namespace Kiln::test
