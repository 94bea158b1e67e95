/*
 * Keeps one flag for whether text entry is wanted, reports each request to the observer and
 * switches SDL's text input to match.
 */
#include "engine/input/TextInput.h"

#include <SDL.h>

namespace engine {

namespace {
bool gActive = false;
std::function<void(bool)>& Observer() {
    static std::function<void(bool)> observer;
    return observer;
}

void Set(bool active) {
    gActive = active;
    // The observer is told before the video check, so it also hears requests in a headless run.
    if (Observer()) Observer()(active);
    // Without a video device (headless) there is nothing to switch.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}
}  // namespace

void TextInput::Start() {
    Set(true);
}
void TextInput::Stop() {
    Set(false);
}
bool TextInput::Active() {
    return gActive;
}
void TextInput::SetObserver(std::function<void(bool)> observer) {
    Observer() = std::move(observer);
}

}  // namespace engine
