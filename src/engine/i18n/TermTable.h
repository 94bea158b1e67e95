#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// The translations of every term, one column per language, read from a tab-separated table:
///   # any comment lines first
///   Key<TAB>Chinese<TAB>English
///   Settings<TAB>设置<TAB>Settings
/// A language whose header starts with "-" ("-French") stays in the table but is not offered.
/// In cells "\n" stands for a line break and "\t" for a tab; nothing is trimmed, so trailing blanks
/// belong to the text. Short rows leave their last languages empty.
struct TermTable {
    struct Language {
        std::string name;
        bool enabled = true;
    };

    std::vector<Language> languages;
    std::unordered_map<std::string, std::vector<std::string>> rows;  // term -> cell per language

    /// nullopt when there is no header with at least one language; rows without a key are
    /// skipped, a key given twice keeps its last row (both logged).
    static std::optional<TermTable> Parse(std::string_view text);
    /// Column of a language, or -1.
    int LanguageIndex(std::string_view name) const;
};

}  // namespace engine
