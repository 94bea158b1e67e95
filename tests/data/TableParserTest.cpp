/*
 * Checks how D2TableMgr turns tab-separated text into a ParsedTable: a comment line, a line of
 * column names, then records. Blank lines and records of uneven length are tolerated, a line with
 * one cell is logged and dropped, and a repeated first cell sets the table's error text. Callers
 * read cells by column name through Cell.
 */
#include <gtest/gtest.h>

#include "data/TableParser.h"
#include "engine/core/Log.h"

namespace Kiln {
namespace {

TEST(TableParserTest, LineEndsBlankLinesAndShortRecords) {
    const std::string lf = "comment\nIndex\tName\tValue\t\n1\tone\t1.5\n\n   \n2\ttwo\n3\tthree\t3\textra\n";
    std::string crlf;
    // The same text with Windows line ends must give the same table, with no carriage return left
    // in the last cell or column name.
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {lf, crlf}) {
        ParsedTable t = D2TableMgr::LoadTableByText("T", text);
        ASSERT_EQ(t.error, "");
        // The tab at the end of the header line makes a fourth column with an empty name; it is
        // kept and not trimmed.
        EXPECT_EQ(t.columns, (std::vector<std::string>{"Index", "Name", "Value", ""}));
        ASSERT_EQ(t.records.size(), 3u);
        EXPECT_EQ(*t.Cell(t.records[0], "Value"), "1.5");
        EXPECT_EQ(*t.Cell(t.records[1], "Value"), "") << "missing cells read as empty";
        EXPECT_EQ(*t.Cell(t.records[2], "Name"), "three") << "extra cells are ignored";
        // An unknown column gives a null pointer, while a cell missing from a short record gives
        // an empty string, so callers can tell the two apart and must test before they
        // dereference.
        EXPECT_EQ(t.Cell(t.records[0], "Nope"), nullptr);
    }
}

TEST(TableParserTest, OneCellLinesAreReportedWithTheirLineNumber) {
    engine::LogCapture log;
    // Zero-length lines are dropped before numbering, so "x" is line 4.
    ParsedTable t = D2TableMgr::LoadTableByText("Kiln/Refdata/T", "c\nA\tB\n\n1\t2\nx\n");
    EXPECT_EQ(t.records.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "这是一个空行,表:Kiln/Refdata/T , 行:4"));
}

// The first cell acts as the key of a record. Both records here start with "1", and the error
// names the line of the second one.
TEST(TableParserTest, DuplicateFirstCellsAreAnErrorNotAHang) {
    ParsedTable t = D2TableMgr::LoadTableByText("T", "c\nA\tB\n1\tx\n1\ty\n");
    EXPECT_NE(t.error.find("duplicate first cell '1' at line 4"), std::string::npos) << t.error;
}

// A missing table is not an error at this level: callers that need rows have to check for them.
TEST(TableParserTest, MissingTextGivesAnEmptyTable) {
    ParsedTable t = D2TableMgr::LoadTable(std::nullopt);
    EXPECT_TRUE(t.records.empty());
    EXPECT_EQ(t.error, "");
}

}  // namespace
}  // namespace Kiln
