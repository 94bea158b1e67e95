#pragma once

#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

union SDL_Event;

namespace engine {

class Engine;

/// The primary pointer, the keys and typed text, as seen by this frame. Events (from SDL or
/// injected by tests) queue up and are applied at the start of the next frame, so every reader
/// in a frame sees the same edges. Positions are pixels with the origin bottom-left.
/// Mouse and the first touch share button 0: a touch is read once, never as touch plus mouse.
class Input {
public:
    /// Button 0 is the primary pointer (left mouse button or the first finger), 1 right, 2 middle.
    static constexpr int kButtonCount = 3;

    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    /// Pointer position in pixels, origin bottom-left (the last known one when no finger is down).
    static Vec2 mousePosition();
    /// Pointer movement since the previous frame, pixels.
    static Vec2 pointerDelta();
    /// A pointer hovers the screen: always for a mouse once it moved, for touch only while down.
    static bool pointerPresent();
    static bool pointerIsTouch();
    /// Wheel movement this frame in notches (y > 0: away from the user).
    static Vec2 mouseScrollDelta();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Went down or auto-repeated this frame (text editing keys).
    static bool GetKeyPressed(KeyCode key);
    static bool anyKeyDown();
    /// UTF-8 text typed this frame.
    static const std::string& inputString();

    // Injected input for tests and tools; applied by the next BeginFrame like real events.
    static void InjectPointerDown(float x, float y, int button = 0);
    static void InjectPointerUp(float x, float y, int button = 0);
    static void InjectPointerMove(float x, float y);
    static void InjectTouchDown(float x, float y);
    static void InjectTouchMove(float x, float y);
    static void InjectTouchUp(float x, float y);
    static void InjectKeyDown(KeyCode key, bool repeat = false);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(std::string_view utf8);
    static void InjectScroll(float dx, float dy);

    /// Queues one SDL event; answers whether it was an input event. Window coordinates are mapped
    /// to drawable pixels with the origin bottom-left (engine::Screen holds the drawable size).
    static bool HandleSdlEvent(const SDL_Event& event);

    /// Clears last frame's edges and applies the queued events.
    static void BeginFrame();
    /// Hooks BeginFrame on the engine's event stage. UiSystem::Install does this itself.
    static void Install(Engine& engine);
    /// Forgets all state and queued events (tests).
    static void Reset();
};

}  // namespace engine
