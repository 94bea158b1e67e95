/*
 * Sends an address to the installed handler if there is one, else to SDL, and logs a warning when
 * SDL fails.
 */
#include "engine/core/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
UrlOpener::Handler& Installed() {
    static UrlOpener::Handler handler;
    return handler;
}
}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (url.empty()) {
        Log::Warning("OpenURL: no address to open");
        return false;
    }
    // The handler's answer is returned as it is, without a log line or a second try through SDL.
    if (Installed()) return Installed()(url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("OpenURL " + url + " failed: " + SDL_GetError());
    return false;
}

void UrlOpener::SetHandler(Handler handler) {
    Installed() = std::move(handler);
}

}  // namespace engine
