#pragma once

#include <functional>
#include <string>

namespace engine {

/// Opens a web page in the desktop's browser (SDL_OpenURL). Tests install a recorder instead.
class UrlOpener {
public:
    using Handler = std::function<bool(const std::string& url)>;

    /// False (logged) when the URL is empty or the system could not open it.
    static bool Open(const std::string& url);
    /// Replaces the browser (empty: the browser again).
    static void SetHandler(Handler handler);
};

}  // namespace engine
