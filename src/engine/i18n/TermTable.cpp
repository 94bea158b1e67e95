/*
 * Parses tab-separated text into a table in one pass: lines first, then the header, then one row
 * per term. Cells are split at real tabs before their escapes are resolved, so an escaped tab
 * never starts a new column. Lookups rely on each row having as many cells as there are languages.
 */
#include "engine/i18n/TermTable.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// The views point into the given text. A final line break adds no extra line, but blank lines
// inside are kept so that indices still match line numbers.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// Only \n and \t are replaced; a backslash before another character, or at the end of the cell,
// stays as written.
std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && (cell[i + 1] == 'n' || cell[i + 1] == 't')) {
            out += cell[++i] == 'n' ? '\n' : '\t';
            continue;
        }
        out += cell[i];
    }
    return out;
}

// Returns at least one cell, even for an empty line, so cells[0] exists. Two tabs in a row give an
// empty cell between them.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(Unescape(line.substr(start, tab - start)));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

std::vector<TermTable::Language> ParseHeader(const std::vector<std::string>& cells) {
    std::vector<TermTable::Language> languages;
    // Cell 0 heads the key column and is skipped, so language 0 is cell 1.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const bool disabled = cells[i].starts_with('-');
        languages.push_back({disabled ? cells[i].substr(1) : cells[i], !disabled});
    }
    return languages;
}

}  // namespace

std::optional<TermTable> TermTable::Parse(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::size_t row = 0;
    // Comment lines count only above the header; further down a line starting with # is an
    // ordinary row.
    while (row < lines.size() && (lines[row].starts_with('#') || lines[row].empty()))
        ++row;
    if (row == lines.size()) return std::nullopt;
    TermTable table;
    table.languages = ParseHeader(SplitCells(lines[row]));
    if (table.languages.empty()) return std::nullopt;
    for (++row; row < lines.size(); ++row) {
        if (lines[row].empty()) continue;
        std::vector<std::string> cells = SplitCells(lines[row]);
        if (cells[0].empty()) {
            Log::Warning("Localization: row " + std::to_string(row + 1) + " has no key");
            continue;
        }
        std::string key = std::move(cells[0]);
        cells.erase(cells.begin());
        // Pads short rows and drops surplus cells: with two languages, one cell gains an empty
        // second and three lose the last.
        cells.resize(table.languages.size());
        if (!table.rows.insert_or_assign(key, std::move(cells)).second)
            Log::Warning("Localization: term \"" + key + "\" is given twice; the last row counts");
    }
    return table;
}

int TermTable::LanguageIndex(std::string_view name) const {
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
