#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kiln {

/// One record of a parsed table: the cells of one line, read through the table's header.
struct TableRecord {
    std::string firstCell;           // untrimmed: the row key of the parsed table
    std::vector<std::string> cells;  // trimmed, one per column ("" where the line was short)
    int lineNumber = 0;              // line of the text, for messages
};

/// A tab-separated table: header names and records in file order.
struct ParsedTable {
    std::string name;
    std::vector<std::string> columns;
    std::unordered_map<std::string, std::size_t> columnIndex;
    std::vector<TableRecord> records;
    /// Set when the text could not be used (duplicate row keys); the records are then incomplete.
    std::string error;

    /// The cell of `column` in `record`, or none when the table has no such column.
    const std::string* Cell(const TableRecord& record, std::string_view column) const;
};

/// Parses table texts: line 1 is free for comments, `fieldLine` holds the column names and records
/// start at `contentLine` (the game always passes 2 and 3).
class D2TableMgr {
public:
    static ParsedTable LoadTable(const std::optional<std::string>& tableText, int fieldLine = 2,
                                 int contentLine = 3);
    static ParsedTable LoadTableByText(std::string tableName, std::string_view tableText, int fieldLine = 2,
                                       int contentLine = 3);
};

}  // namespace Kiln
