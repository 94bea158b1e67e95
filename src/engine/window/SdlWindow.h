#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/window/WindowBackend.h"
#include "engine/window/WindowConfig.h"

namespace engine {

/// A resizable SDL2 window with an OpenGL 3.3 core context, current on the creating thread.
class SdlWindow : public WindowBackend {
public:
    /// Null, with the reason in `whyNot`, when video does not start or no window or context can be made.
    static std::unique_ptr<SdlWindow> Create(const WindowConfig& config, std::string& whyNot);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool IsHeadless() const override { return false; }
    void PollEvents() override;
    void SwapBuffers() override { SDL_GL_SwapWindow(mWindow); }
    glm::ivec2 DrawableSize() const override;
    glm::ivec2 WindowSize() const override;
    std::string Describe() const override;
    SDL_Window* Handle() const { return mWindow; }
    SDL_GLContext Context() const { return mContext; }
    /// The swap interval in use: -1 adaptive, 1 vsync, 0 none.
    int SwapInterval() const { return mSwapInterval; }

private:
    SdlWindow() = default;
    bool Open(const WindowConfig& config, std::string& whyNot);
    void UpdateScreenSize() const;
    void KeepScreenAwakeIfAsked();

    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    int mSwapInterval = 0;
    bool mVideoStarted = false;
    bool mScreenSaverDisabled = false;
};

}  // namespace engine
