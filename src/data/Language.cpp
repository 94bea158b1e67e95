/*
 * Chooses between two language names supplied by the caller: a run override wins, then the stored
 * choice, then the desktop locale.
 */
#include "data/Language.h"

#include "engine/i18n/DesktopLocale.h"

namespace Kiln {

// Returns a reference to one of the arguments, so `zh` and `en` must outlive its use;
// StartLanguage copies the result.
const std::string& Language::ForLocale(std::string_view locale, const std::string& zh,
                                       const std::string& en) {
    // The third character must end the language code: "zh-Hant" matches, "zha" does not. The size
    // tests come first to keep the indexing in range.
    const bool chinese = locale.size() >= 2 && (locale[0] == 'z' || locale[0] == 'Z') &&
                         (locale[1] == 'h' || locale[1] == 'H') &&
                         (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.');
    return chinese ? zh : en;
}

std::string Language::StartLanguage(const std::string& stored, const std::string& zh, const std::string& en) {
    if (!sRunLanguage.empty()) return sRunLanguage;
    if (!stored.empty()) return stored;
    return ForLocale(sDesktopLocale ? sDesktopLocale() : engine::DesktopLocale(), zh, en);
}

}  // namespace Kiln
