#pragma once

#include <string>

namespace Kiln {

/// The current language of the localisation package. That package has not landed yet, so this
/// stand-in only keeps the name: the game starts in Chinese until the player picks another one.
/// The localisation package will replace these two functions and keep the player's choice itself.
class Language {
public:
    static const std::string& CurrentLanguage() { return Current(); }
    static void SetCurrentLanguage(const std::string& language) { Current() = language; }

private:
    static std::string& Current() {
        static std::string language = "Chinese";
        return language;
    }
};

}  // namespace Kiln
