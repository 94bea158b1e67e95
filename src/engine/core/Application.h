#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace engine {

/// Process-wide application state: focus, quit, frame pacing wishes and the version.
class Application {
public:
    /// Frames per second the desktop loop paces to; -1 means as fast as possible.
    static void SetTargetFrameRate(int fps) { sTargetFrameRate = fps; }
    static int TargetFrameRate() { return sTargetFrameRate; }

    /// When set, the display is kept from dimming or sleeping while the game runs.
    static void SetScreenNeverSleep(bool neverSleep) { sScreenNeverSleep = neverSleep; }
    static bool ScreenNeverSleep() { return sScreenNeverSleep; }

    /// The running build's version, e.g. "1.0.1".
    static const std::string& Version();

    static bool IsFocused() { return sFocused; }
    /// Records a focus change and raises OnFocusChanged when it differs (the window backend calls it).
    static void NotifyFocus(bool focused);

    /// Asks the main loop to end after the current frame; OnQuitting is raised once, at shutdown.
    static void Quit() { sQuitRequested = true; }
    /// A development run (debug menu, hot keys, debug tips); release runs leave it off.
    static void SetDevelopmentRun(bool development) { sDevelopmentRun = development; }
    static bool IsDevelopmentRun() { return sDevelopmentRun; }
    static bool QuitRequested() { return sQuitRequested; }
    /// Raises OnQuitting once (the engine calls it when the loop ends).
    static void NotifyQuitting();

    static Signal<bool>& OnFocusChanged();
    static Signal<>& OnQuitting();

    /// Back to start-up state (tests).
    static void Reset();

private:
    static inline int sTargetFrameRate = -1;
    static inline bool sScreenNeverSleep = false;
    static inline bool sFocused = true;
    static inline bool sQuitRequested = false;
    static inline bool sDevelopmentRun = false;
    static inline bool sQuitNotified = false;
};

}  // namespace engine
