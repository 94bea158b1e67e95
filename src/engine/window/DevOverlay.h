#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

union SDL_Event;
struct SDL_Window;

namespace engine {

/// An immediate-mode developer overlay (Dear ImGui over SDL2 and OpenGL 3) drawn on top of a
/// window's frame. Only development runs create one; a release run never touches it.
class DevOverlay {
public:
    /// Builds the overlay's widgets each frame, between the frame's begin and end.
    using BuildFn = std::function<void(DevOverlay&)>;

    /// Null (logged) when the window has no OpenGL context to draw with.
    static std::unique_ptr<DevOverlay> Create(SDL_Window* window, void* glContext, BuildFn build);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    /// Feeds one polled event; true when the overlay took it (the pointer or keyboard is over it).
    bool HandleEvent(const SDL_Event& event);
    /// Draws the overlay into the bound framebuffer, after the frame and before the swap.
    void Draw();
    /// Makes sure the characters of `utf8` can be drawn from the next frame on (the font atlas
    /// holds common Chinese; labels may use rarer characters).
    void WantGlyphs(std::string_view utf8);

private:
    explicit DevOverlay(BuildFn build) : mBuild(std::move(build)) {}
    void RebuildFontsIfNeeded();

    BuildFn mBuild;
    std::string mExtraGlyphs;
    bool mFontsDirty = true;
    bool mOpened = false;
};

}  // namespace engine
