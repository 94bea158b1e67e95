#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kiln {

struct RecordView;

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

    // Defined in RefBase.h, beside the records they build.

    /// Fills `_table` from a parsed table, one LoadGenericLineBySelf per record in file order with
    /// load positions from 3. False when a record could not be read (RefBase::sLoadAbort says why).
    template <class TKey, class TValue>
    static bool LoadByTable(std::map<TKey, std::shared_ptr<TValue>>& _table, const ParsedTable& tableInfo);
    /// Builds one record from `_value` and stores it under its key column's value (int keys parse
    /// as decimal, 0 when they do not; enumeration keys by member name, case ignored); a later
    /// record with the same key replaces the earlier one. False, storing nothing, when it failed.
    template <class TKey, class TValue>
    static bool LoadGenericLineBySelf(std::map<TKey, std::shared_ptr<TValue>>& _table,
                                      const RecordView& _value, int _line);
};

}  // namespace Kiln
