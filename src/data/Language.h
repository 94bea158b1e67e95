#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/i18n/Localization.h"

namespace Kiln {

/// The current language of the localisation package, and the one a run starts in.
class Language {
public:
    static const std::string& CurrentLanguage() { return engine::Localization::CurrentLanguage(); }
    static void SetCurrentLanguage(const std::string& language) {
        engine::Localization::SetCurrentLanguage(language);
    }

    /// The language of this run alone (`--lang`), never stored; empty: none.
    static inline std::string sRunLanguage;
    /// The desktop's locale; tests put in their own.
    static inline std::function<std::string()> sDesktopLocale;

    /// `zh` for a Chinese locale ("zh", "zh_CN.UTF-8", "zh-Hant"), `en` for any other.
    static const std::string& ForLocale(std::string_view locale, const std::string& zh,
                                        const std::string& en);
    /// The run's language, else the player's stored choice, else the desktop's (a first start).
    static std::string StartLanguage(const std::string& stored, const std::string& zh, const std::string& en);
};

}  // namespace Kiln
