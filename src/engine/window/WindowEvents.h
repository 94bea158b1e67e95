#pragma once

union SDL_Event;

namespace engine {

/// What an SDL event means to the application, apart from input.
enum class WindowAction { None, Quit, FocusGained, FocusLost, Resized };

/// Focus changes, minimise and restore, backgrounding on phones, size changes and quit requests.
WindowAction ClassifyWindowEvent(const SDL_Event& event);

/// Quit asks the application to quit; focus actions notify the application (minimised counts as
/// unfocused). Resized is left to the window, which knows its drawable size.
void ApplyWindowAction(WindowAction action);

}  // namespace engine
