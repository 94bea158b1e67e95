#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

/// The game's languages and the translation of its terms, from the table assets/l10n/terms.txt
/// (format in TermTable.h). The first query loads that table when none was loaded.
///
/// Missing-term rule: a term without a row, or whose row leaves the current language empty,
/// translates to the term itself, so the key shows on screen instead of nothing. It is logged as a
/// warning once per term for the whole run, not every frame that draws it.
///
/// Every run starts in "Chinese". Main thread only.
class Localization {
public:
    static constexpr std::string_view kTablePath = "l10n/terms";
    static constexpr std::string_view kStartLanguage = "Chinese";

    /// Reads a table through Resources; false (logged) when it is missing or has no header, and
    /// the previous table stays.
    static bool Load(std::string_view resourcePath = kTablePath);
    /// The same from the table's text.
    static bool LoadTable(std::string_view tsv);
    /// Forgets the table and the logged terms; the language goes back to the start one. Listeners stay.
    static void Reset();

    static const std::string& CurrentLanguage();
    /// Switches language and tells the listeners. A name the table does not have is refused
    /// (false, logged); setting the current language again changes nothing and tells no one.
    static bool SetCurrentLanguage(const std::string& language);
    /// Languages in table order; with `skipDisabled` only those offered to the player.
    static std::vector<std::string> GetAllLanguages(bool skipDisabled = true);

    /// The term in the current language (see the missing-term rule above).
    static std::string Translate(std::string_view term);
    static bool HasTerm(std::string_view term);

    /// Raised after the current language changed.
    static Signal<>& OnLanguageChanged();
};

}  // namespace engine
