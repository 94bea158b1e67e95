/*
 * Translates terms from one shared state that holds the table, the current language, the terms
 * already reported and the change signal. Queries reach the table through Table(), which tries the
 * default file on first need. Translate asks Lookup for a cell and falls back to the term itself.
 * SetCurrentLanguage checks the name against the table, stores it and then emits the signal.
 */
#include "engine/i18n/Localization.h"

#include <optional>
#include <unordered_set>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/i18n/TermTable.h"

namespace engine {

namespace {

struct State {
    std::optional<TermTable> table;
    bool triedDefault = false;  // the table is loaded lazily once, not on every query
    std::string current{Localization::kStartLanguage};
    std::unordered_set<std::string> reportedTerms;
    Signal<> changed;
};

State& Get() {
    static State state;
    return state;
}

// The pointer refers into the shared state and is valid until a table is loaded or Reset runs.
// After a failed load it stays null until an explicit load succeeds.
const TermTable* Table() {
    State& state = Get();
    if (!state.table && !state.triedDefault) {
        state.triedDefault = true;
        Localization::Load();
    }
    return state.table ? &*state.table : nullptr;
}

/// The cell of `term` in the current language; nullptr when it is missing or empty.
const std::string* Lookup(std::string_view term) {
    const TermTable* table = Table();
    if (!table) return nullptr;
    auto row = table->rows.find(std::string(term));
    const int column = table->LanguageIndex(Get().current);
    // The column needs only a check for -1, because Parse gives each row exactly one cell per
    // language.
    if (row == table->rows.end() || column < 0 || row->second[column].empty()) return nullptr;
    return &row->second[column];
}

}  // namespace

bool Localization::Load(std::string_view resourcePath) {
    // Set before reading, so that a missing file is not tried again by the next query.
    Get().triedDefault = true;
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) return false;  // Resources logged it
    if (!LoadTable(*text)) {
        Log::Error("Localization: " + std::string(resourcePath) + " has no header of languages");
        return false;
    }
    return true;
}

bool Localization::LoadTable(std::string_view tsv) {
    std::optional<TermTable> table = TermTable::Parse(tsv);
    if (!table) return false;
    State& state = Get();
    state.table = std::move(table);
    state.triedDefault = true;
    // A new table may lack other terms, so reporting starts afresh. The current language is kept
    // and no signal is sent.
    state.reportedTerms.clear();
    return true;
}

void Localization::Reset() {
    State& state = Get();
    state.table.reset();
    state.triedDefault = false;
    state.current = std::string(kStartLanguage);
    state.reportedTerms.clear();
}

const std::string& Localization::CurrentLanguage() {
    return Get().current;
}

bool Localization::SetCurrentLanguage(const std::string& language) {
    State& state = Get();
    const TermTable* table = Table();
    // Without a table there is nothing to check against, and the name is accepted.
    if (table && table->LanguageIndex(language) < 0) {
        Log::Warning("Localization: unknown language \"" + language + "\"; staying in " + state.current);
        return false;
    }
    if (language == state.current) return true;
    // Stored before the signal, because listeners translate again while it is being emitted.
    state.current = language;
    state.changed.Emit();
    return true;
}

std::vector<std::string> Localization::GetAllLanguages(bool skipDisabled) {
    std::vector<std::string> names;
    if (const TermTable* table = Table())
        for (const auto& language : table->languages)
            if (language.enabled || !skipDisabled) names.push_back(language.name);
    return names;
}

std::string Localization::Translate(std::string_view term) {
    if (const std::string* text = Lookup(term)) return *text;
    State& state = Get();
    // The set holds terms without their language, so a term reported in one language is not
    // reported again in another.
    if (state.reportedTerms.emplace(term).second)
        Log::Warning("Localization: no " + state.current + " text for term \"" + std::string(term) + "\"");
    return std::string(term);
}

// Looks only for the row, so a term can exist here while Translate still falls back because its
// cell is empty.
bool Localization::HasTerm(std::string_view term) {
    const TermTable* table = Table();
    return table && table->rows.contains(std::string(term));
}

Signal<>& Localization::OnLanguageChanged() {
    return Get().changed;
}

}  // namespace engine
