/*
 * Sorts raw SDL events into a WindowAction in one step and carries the action out in another, so a
 * caller can act on the result in between. Window events need a second switch on their own
 * sub-code. Events not listed become None, which does nothing.
 */
#include "engine/window/WindowEvents.h"

#include <SDL.h>

#include "engine/core/Application.h"

namespace engine {
namespace {

WindowAction ClassifyWindowChange(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return WindowAction::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowAction::FocusLost;
        // SDL sends this for size changes made by the program as well as by the user;
        // SDL_WINDOWEVENT_RESIZED would miss the first kind.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return WindowAction::Resized;
        default:
            return WindowAction::None;
    }
}

}  // namespace

WindowAction ClassifyWindowEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return WindowAction::Quit;
        // Focus goes at the first background notice and returns at the last foreground one.
        case SDL_APP_WILLENTERBACKGROUND:
            return WindowAction::FocusLost;
        case SDL_APP_DIDENTERFOREGROUND:
            return WindowAction::FocusGained;
        case SDL_WINDOWEVENT:
            return ClassifyWindowChange(event.window);
        default:
            return WindowAction::None;
    }
}

void ApplyWindowAction(WindowAction action) {
    switch (action) {
        case WindowAction::Quit:
            Application::Quit();
            break;
        case WindowAction::FocusGained:
            Application::NotifyFocus(true);
            break;
        case WindowAction::FocusLost:
            Application::NotifyFocus(false);
            break;
        case WindowAction::Resized:
        case WindowAction::None:
            break;
    }
}

}  // namespace engine
