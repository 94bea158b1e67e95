#include "engine/i18n/DesktopLocale.h"

#include <cstdlib>

#include <SDL.h>

namespace engine {

namespace {
std::string FromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}
}  // namespace

std::string DesktopLocale() {
    // SDL may be asked before it is initialised; it reads the same variables on Linux and the
    // system's list elsewhere.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string result;
    if (locales && locales[0].language) {
        result = locales[0].language;
        if (locales[0].country) result += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return result.empty() ? FromEnvironment() : result;
}

}  // namespace engine
