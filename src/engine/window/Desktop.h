#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/window/DevOverlay.h"
#include "engine/window/FramePacer.h"
#include "engine/window/WindowBackend.h"
#include "engine/window/WindowConfig.h"

namespace engine {

class Engine;
class Scene;

struct DesktopConfig {
    WindowConfig window;
    bool headless = false;  // null window and renderer even when a display exists
    /// False: frames go as fast as the machine allows (swap interval 0, no frame-rate pacing), for
    /// runs on a fixed frame time and frame-rate measurements.
    bool paced = true;
};

/// The window and the renderer that draws into it, chosen together: SDL2 + OpenGL when a display
/// can be opened, else the null pair. Keep it alive while the engine it is attached to runs frames.
class Desktop {
public:
    Desktop(std::unique_ptr<WindowBackend> window, std::unique_ptr<Renderer> renderer, bool paced = true);

    bool IsHeadless() const { return mWindow->IsHeadless(); }
    WindowBackend& window() { return *mWindow; }
    Renderer& renderer() { return *mRenderer; }

    /// Polls the window in FrameStage::Events; draws, shows and paces the frame in FrameStage::Render.
    void Attach(Engine& engine);
    /// Draws `scene` into the window's back buffer (the Render stage does this each frame).
    void Draw(const Scene& scene);
    /// Draws the scene as it stands once more, without showing it, and writes that picture as a PNG.
    /// False (logged) in a headless run or when the file cannot be written.
    bool WriteScreenshot(const std::string& path);
    /// Real seconds since the previous call (0 the first time): the delta for Engine::RunFrame.
    float NextFrameDelta();
    /// Draws a developer overlay over every frame and hands it the window's events first (an event
    /// the overlay takes does not reach the game). False in a headless run or without a GL window.
    bool EnableDevOverlay(DevOverlay::BuildFn build);
    bool HasDevOverlay() const { return mOverlay != nullptr; }

private:
    void EndFrame();

    std::unique_ptr<WindowBackend> mWindow;
    std::unique_ptr<Renderer> mRenderer;
    Engine* mEngine = nullptr;
    std::unique_ptr<DevOverlay> mOverlay;
    FramePacer mPacer;
    double mLastSeconds = -1.0;
    bool mPaced = true;
};

/// Picks and opens the backends; logs one line saying which ("Window: ...").
std::unique_ptr<Desktop> CreateDesktop(const DesktopConfig& config);

}  // namespace engine
