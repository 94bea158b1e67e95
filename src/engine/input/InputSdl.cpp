/*
 * Turns SDL events into calls to the engine's Inject functions. HandleSdlEvent picks a path by
 * event type: fingers, keys and text are handled by name, and the rest is offered to the mouse
 * handler, whose false answer means the event was not an input event known here. Touch and mouse
 * positions both end up in drawable pixels with the origin at the bottom left, so they can drive
 * the same pointer. The one piece of state is the id of the finger in charge, which lasts from its
 * down event to its up event or until ResetSdlInput.
 */
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Window coordinates (points, origin top-left) to drawable pixels, origin bottom-left. On a
// high-DPI display the drawable has more pixels than the window has points.
Vec2 WindowToPixels(Uint32 windowId, float x, float y) {
    // The scale stays 1 when the window is no longer known or reports no size, so points are then
    // taken as pixels.
    float sx = 1.f, sy = 1.f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            sx = static_cast<float>(Screen::width()) / static_cast<float>(w);
            sy = static_cast<float>(Screen::height()) / static_cast<float>(h);
        }
    }
    // The half point aims at the centre of the point, which keeps the result inside the drawable.
    // With 100 points over 200 pixels, y = 0 gives 200 - 1 = 199 and y = 99 gives 200 - 199 = 1.
    return {(x + 0.5f) * sx, static_cast<float>(Screen::height()) - (y + 0.5f) * sy};
}

// Touch coordinates are 0..1 of the window, top-left origin.
Vec2 TouchToPixels(float x, float y) {
    // These are continuous fractions, so no half step is added: y = 0.25 on a height of 800 gives
    // 600.
    return {x * static_cast<float>(Screen::width()), (1.f - y) * static_cast<float>(Screen::height())};
}

// SDL numbers the middle button before the right one, so the order has to be mapped. Buttons
// without a mapping give -1, which HandleMouse drops.
int MapButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

KeyCode MapKey(SDL_Keycode sym) {
    // SDL's key codes for letters and digits equal their ASCII characters, so the cast loses
    // nothing within these two ranges.
    if (sym >= SDLK_a && sym <= SDLK_z) return KeyForChar(static_cast<char>(sym));
    if (sym >= SDLK_0 && sym <= SDLK_9) return KeyForChar(static_cast<char>(sym));
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

// The finger that drives the pointer; other fingers are ignored until it lifts.
SDL_FingerID sPrimaryFinger = -1;

bool HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return true;  // SDL's copy of a mouse event
    const Vec2 p = TouchToPixels(f.x, f.y);
    if (type == SDL_FINGERDOWN) {
        // A second finger does not take over. If finger 5 is down and 7 follows, the moves and the
        // lift of 7 fail the id check below, and 7 must go down again after 5 lifts before it can
        // drive the pointer.
        if (sPrimaryFinger != -1) return true;
        sPrimaryFinger = f.fingerId;
        Input::InjectTouchDown(p.x, p.y);
    } else if (f.fingerId == sPrimaryFinger) {
        if (type == SDL_FINGERUP) {
            sPrimaryFinger = -1;
            Input::InjectTouchUp(p.x, p.y);
        } else {
            Input::InjectTouchMove(p.x, p.y);
        }
    }
    return true;
}

bool HandleMouse(const SDL_Event& e) {
    // SDL also reports touches as mouse events; the finger events already carry them.
    switch (e.type) {
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            const Vec2 p = WindowToPixels(e.motion.windowID, static_cast<float>(e.motion.x),
                                          static_cast<float>(e.motion.y));
            Input::InjectPointerMove(p.x, p.y);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MapButton(e.button.button);
            // Touch copies and unmapped buttons count as handled, so true is returned without
            // injecting anything.
            if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) return true;
            const Vec2 p = WindowToPixels(e.button.windowID, static_cast<float>(e.button.x),
                                          static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::InjectPointerDown(p.x, p.y, button);
            else
                Input::InjectPointerUp(p.x, p.y, button);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // SDL negates the wheel values when the direction is flipped; multiplying by -1 undoes
            // that, so -3 becomes 3.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Input::InjectScroll(static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

namespace detail {
// Without this, a finger whose up event did not arrive would keep its claim and block later
// touches.
void ResetSdlInput() {
    sPrimaryFinger = -1;
}
}  // namespace detail

bool Input::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(e.tfinger, e.type);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = MapKey(e.key.keysym.sym);
            // A key without a mapping is still reported as handled, though nothing is injected.
            if (key == KeyCode::None) return true;
            if (e.type == SDL_KEYDOWN)
                InjectKeyDown(key, e.key.repeat != 0);
            else
                InjectKeyUp(key);
            return true;
        }
        // Typed text comes separately from the key events, so one key press can lead to both a key
        // and a text injection.
        case SDL_TEXTINPUT:
            InjectText(e.text.text);
            return true;
        default:
            return HandleMouse(e);
    }
}

}  // namespace engine
