/*
 * Joins a window backend to the renderer that draws into it and runs both from the engine's frame
 * stages. CreateDesktop tries the SDL window, then the OpenGL renderer, which needs that window's
 * context, and falls back to the null pair when either step fails. Once attached, a frame polls
 * events, draws the scene, then the overlay if there is one, swaps and waits. Screen is kept at
 * the size being drawn.
 */
#include "engine/window/Desktop.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/window/NullWindow.h"
#include "engine/window/SdlWindow.h"

namespace engine {
namespace {

// Without a window the configured size stands for the screen, so what depends on it (camera
// framing, text scales) matches a window of that size.
std::unique_ptr<Desktop> Headless(const std::string& reason, const WindowConfig& config) {
    Screen::SetSize(config.width, config.height);
    auto window = std::make_unique<NullWindow>(reason);
    Log::Info("Window: " + window->Describe());
    return std::make_unique<Desktop>(std::move(window), std::make_unique<NullRenderer>());
}

}  // namespace

// Members are destroyed in reverse order of declaration, so the overlay and the renderer go while
// the window and its context still exist.
Desktop::Desktop(std::unique_ptr<WindowBackend> window, std::unique_ptr<Renderer> renderer, bool paced)
    : mWindow(std::move(window)), mRenderer(std::move(renderer)), mPaced(paced) {}

void Desktop::Attach(Engine& engine) {
    mEngine = &engine;
    // Trail recording follows whether this desktop draws, so a headless run turns it off.
    TrailRenderer::SetRecording(!IsHeadless());
    engine.AddStageHook(FrameStage::Events, [this] { mWindow->PollEvents(); });
    engine.AddStageHook(FrameStage::Render, [this] {
        // The scene is asked for each frame, so a change of scene needs no new hook.
        Draw(mEngine->scene());
        EndFrame();
    });
}

void Desktop::Draw(const Scene& scene) {
    if (IsHeadless()) {
        mRenderer->Render(scene, Screen::width(), Screen::height());
        return;
    }
    const glm::ivec2 size = mWindow->DrawableSize();
    // Catches a size change that arrived without a resize event, before the renderer uses the
    // size.
    if (size.x != Screen::width() || size.y != Screen::height()) Screen::SetSize(size.x, size.y);
    mRenderer->Render(scene, size.x, size.y);
    if (mOverlay) mOverlay->Draw();
}

bool Desktop::EnableDevOverlay(DevOverlay::BuildFn build) {
    auto* sdl = dynamic_cast<SdlWindow*>(mWindow.get());
    if (IsHeadless() || !sdl) return false;
    mOverlay = DevOverlay::Create(sdl->Handle(), sdl->Context(), std::move(build));
    if (!mOverlay) return false;
    // The sink in place is copied before it is replaced; the new one wraps it and may find it
    // empty.
    SdlEventSink game = mWindow->EventSink();
    mWindow->SetEventSink([this, game](const SDL_Event& event) {
        if (!mOverlay->HandleEvent(event) && game) game(event);
    });
    return true;
}

void Desktop::EndFrame() {
    if (IsHeadless()) return;  // headless runs go as fast as the machine allows
    mWindow->SwapBuffers();
    if (mPaced) mPacer.Pace(Application::TargetFrameRate());
}

bool Desktop::WriteScreenshot(const std::string& path) {
    const Scene* scene = mEngine ? &mEngine->scene() : Scene::Active();
    if (!scene || IsHeadless()) {
        Log::Warning("Screenshot: nothing is drawn in a headless run, " + path + " not written");
        return false;
    }
    // Drawn again because a swap leaves the back buffer's contents undefined. An enabled overlay
    // is in the picture too.
    Draw(*scene);
    return engine::WriteScreenshot(*mRenderer, path);
}

float Desktop::NextFrameDelta() {
    using namespace std::chrono;
    const double now = duration<double>(steady_clock::now().time_since_epoch()).count();
    // The negative start value marks the first call: calls at 5.0 and 5.016 seconds return 0 and
    // 0.016.
    const double delta = mLastSeconds < 0.0 ? 0.0 : now - mLastSeconds;
    mLastSeconds = now;
    return static_cast<float>(delta);
}

std::unique_ptr<Desktop> CreateDesktop(const DesktopConfig& config) {
    if (config.headless) return Headless("headless run", config.window);
    std::string whyNot;
    WindowConfig windowConfig = config.window;
    if (!config.paced) windowConfig.vsync = false;
    std::unique_ptr<SdlWindow> window = SdlWindow::Create(windowConfig, whyNot);
    if (!window) return Headless("no display (" + whyNot + ")", config.window);
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create();
    // Opening the SDL window has already put its drawable size in Screen; Headless overwrites that
    // with the configured size.
    if (!renderer) return Headless("no usable OpenGL 3.3 context", config.window);
    Log::Info("Window: " + window->Describe());
    return std::make_unique<Desktop>(std::move(window), std::move(renderer), config.paced);
}

}  // namespace engine
