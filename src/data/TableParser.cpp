/*
 * Turns tab-separated text into a header and a list of records. The text is cut into numbered
 * lines, one of which fills the column index, and later lines become records whose cells follow
 * the header's order. Cell then finds a value by column name through that index. A repeated row
 * key ends the parse early with an error set, so callers must look at the error before using the
 * records.
 */
#include "data/TableParser.h"

#include <unordered_set>

#include "engine/core/Log.h"

namespace Kiln {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

// Yields one part more than there are separators, so empty text gives one empty part. The views
// point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Lines split at every line feed; zero-length lines are dropped before numbering.
std::vector<std::string_view> NumberedLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // A line holding just a carriage return is not zero-length, so it keeps its number in text
    // with Windows line endings.
    for (std::string_view line : Split(text, '\n'))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

const std::string* ParsedTable::Cell(const TableRecord& record, std::string_view column) const {
    auto it = columnIndex.find(std::string(column));
    if (it == columnIndex.end()) return nullptr;
    // In range because each record is resized to the number of columns. The pointer lasts as long
    // as the record's cells stay unchanged.
    return &record.cells[it->second];
}

ParsedTable D2TableMgr::LoadTable(const std::optional<std::string>& tableText, int fieldLine,
                                  int contentLine) {
    // Absent text gives an empty table with no error, the same result as empty text.
    if (!tableText) return {};
    return LoadTableByText("", *tableText, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string tableName, std::string_view tableText, int fieldLine,
                                        int contentLine) {
    ParsedTable table;
    table.name = std::move(tableName);
    const auto lines = NumberedLines(tableText);
    std::unordered_set<std::string> keys;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // Skipped after numbering, so a line of blanks still counts towards fieldLine and
        // contentLine.
        if (Trim(lines[i]).empty()) continue;
        const auto cells = Split(lines[i], '\t');
        if (number == fieldLine) {
            for (auto cell : cells) {
                // With a repeated column name, emplace keeps the first position. The name is still
                // added to `columns`, so later cells stay aligned.
                table.columnIndex.emplace(Trim(cell), table.columns.size());
                table.columns.push_back(Trim(cell));
            }
            continue;
        }
        if (number < contentLine) continue;
        // A lone cell counts as an empty row only when the table has more columns; a one-column
        // table accepts it.
        if (cells.size() < 2 && cells.size() < table.columns.size()) {
            engine::Log::Error("这是一个空行,表:" + table.name + " , 行:" + std::to_string(number));
            continue;
        }
        TableRecord record;
        record.firstCell = std::string(cells[0]);
        record.lineNumber = number;
        record.cells.resize(table.columns.size());
        // Short lines leave empty strings and surplus cells are dropped: with three columns, "7"
        // and "A" become "7", "A" and "".
        for (std::size_t c = 0; c < table.columns.size() && c < cells.size(); ++c)
            record.cells[c] = Trim(cells[c]);
        // Compared untrimmed, so "1" and "1 " are different keys. Records read before the
        // duplicate stay in the returned table.
        if (!keys.insert(record.firstCell).second) {
            table.error = "duplicate first cell '" + record.firstCell + "' at line " + std::to_string(number);
            return table;
        }
        table.records.push_back(std::move(record));
    }
    return table;
}

}  // namespace Kiln
