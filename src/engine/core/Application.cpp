/*
 * Keeps process-wide state and tells listeners about focus changes and quitting. Each notification
 * compares with a stored flag first, so repeating the same focus or quitting twice raises nothing
 * more.
 */
#include "engine/core/Application.h"

#include "engine/core/BuildInfo.h"

namespace engine {

const std::string& Application::Version() {
    static const std::string version = build::kVersion;
    return version;
}

void Application::NotifyFocus(bool focused) {
    if (focused == sFocused) return;
    // Stored before the signal goes out, so a listener that asks IsFocused() gets the new state.
    sFocused = focused;
    OnFocusChanged().Emit(focused);
}

void Application::NotifyQuitting() {
    if (sQuitNotified) return;
    sQuitNotified = true;
    OnQuitting().Emit();
}

Signal<bool>& Application::OnFocusChanged() {
    static Signal<bool> signal;
    return signal;
}

Signal<>& Application::OnQuitting() {
    static Signal<> signal;
    return signal;
}

void Application::Reset() {
    sTargetFrameRate = -1;
    sScreenNeverSleep = false;
    sFocused = true;
    sQuitRequested = false;
    sQuitNotified = false;
    sDevelopmentRun = false;
    OnFocusChanged().DisconnectAll();
    OnQuitting().DisconnectAll();
}

}  // namespace engine
