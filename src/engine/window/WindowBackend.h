#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Math.h"

union SDL_Event;

namespace engine {

/// Receives every SDL event the window polls (pointer, touch, keys, window); the app connects it to
/// the input layer. Never called by the null backend.
using SdlEventSink = std::function<void(const SDL_Event&)>;

/// Where frames go: an SDL2 window with an OpenGL context, or nothing in a headless run. The window
/// maps its own events onto the engine: focus and minimise to Application::NotifyFocus, quit to
/// Application::Quit, resizes to Screen.
class WindowBackend {
public:
    virtual ~WindowBackend() = default;

    virtual bool IsHeadless() const = 0;
    /// Handles every pending event, passing each to the sink; the Events stage calls it.
    virtual void PollEvents() = 0;
    /// Shows the frame just drawn.
    virtual void SwapBuffers() = 0;
    /// Pixels of the drawing surface; more than WindowSize on high-DPI screens.
    virtual glm::ivec2 DrawableSize() const = 0;
    /// Size in window points (the units of SDL mouse coordinates).
    virtual glm::ivec2 WindowSize() const = 0;
    /// One line for the start-up log: what the window is and how it draws.
    virtual std::string Describe() const = 0;

    /// A window point (origin top-left, as SDL reports the mouse) in screen pixels (origin bottom-left).
    Vec2 ToScreenPixels(float x, float y) const;
    void SetEventSink(SdlEventSink sink) { mSink = std::move(sink); }
    const SdlEventSink& EventSink() const { return mSink; }

protected:
    SdlEventSink mSink;
};

}  // namespace engine
