#pragma once

#include <string>

#include "engine/i18n/Localization.h"

namespace Kiln {

/// The current language of the localisation package; the game starts in Chinese.
class Language {
public:
    static const std::string& CurrentLanguage() { return engine::Localization::CurrentLanguage(); }
    static void SetCurrentLanguage(const std::string& language) { engine::Localization::SetCurrentLanguage(language); }
};

}  // namespace Kiln
