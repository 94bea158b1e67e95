/*
 * Opens an SDL window with an OpenGL context and passes its events on. Open works in stages and
 * records what each one obtained, so the destructor can release a half-opened window as well as a
 * complete one. PollEvents handles the window's own events first, then hands every event to the
 * sink. Screen is set from the drawable size, in pixels, which can exceed the window size on
 * high-density displays.
 */
#include "engine/window/SdlWindow.h"

#include <epoxy/gl.h>

#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/window/SwapInterval.h"
#include "engine/window/WindowEvents.h"

namespace engine {
namespace {

// SDL falls back to drivers that show nothing when no display answers. They count as a display
// only when asked for by name (SDL_VIDEODRIVER=offscreen draws screenshots without a server).
bool ShowsNothingUnasked(std::string& whyNot) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With the variable unset, the offscreen driver is refused; with SDL_VIDEODRIVER=offscreen it
    // is accepted. Any driver other than these two has already passed.
    if (asked && name == asked) return false;
    whyNot = "only SDL's " + name + " video driver answers";
    return true;
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowConfig& config, std::string& whyNot) {
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    // On failure the unique_ptr destroys the object, which undoes the stages that Open had
    // completed.
    if (!window->Open(config, whyNot)) return nullptr;
    return window;
}

bool SdlWindow::Open(const WindowConfig& config, std::string& whyNot) {
    // A game left open on a desk should not keep the screen awake unless it asks to.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Kiln");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = SDL_GetError();
        return false;
    }
    // Recorded before the driver check, so that a refused driver is shut down again too.
    mVideoStarted = true;
    if (ShowsNothingUnasked(whyNot)) return false;
    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    mWindow = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    // SDL_GetError is read right away, before another SDL call can replace the message.
    if (!mWindow || !mContext || SDL_GL_MakeCurrent(mWindow, mContext) != 0) {
        whyNot = SDL_GetError();
        return false;
    }
    // The swap interval applies to the current context, so this has to follow SDL_GL_MakeCurrent.
    // With vsync off, 0 is recorded here and set explicitly below, since the driver's default may
    // differ.
    mSwapInterval =
        config.vsync ? ChooseSwapInterval([](int i) { return SDL_GL_SetSwapInterval(i) == 0; }) : 0;
    if (!config.vsync) SDL_GL_SetSwapInterval(0);
    // Gives Screen its real size before the first frame, as a window manager or fullscreen may not
    // grant the configured one.
    UpdateScreenSize();
    return true;
}

SdlWindow::~SdlWindow() {
    // Goes in reverse order of creation: the context, its window, then the video subsystem.
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const WindowAction action = ClassifyWindowEvent(event);
        // Screen is updated before the sink runs, so a handler of the resize event already reads
        // the new size.
        if (action == WindowAction::Resized)
            UpdateScreenSize();
        else
            ApplyWindowAction(action);
        if (mSink) mSink(event);
    }
    KeepScreenAwakeIfAsked();
}

void SdlWindow::KeepScreenAwakeIfAsked() {
    const bool wanted = Application::ScreenNeverSleep();
    // Calls SDL only when the wish changes. The flag starts false, which matches the hint set in
    // Open that allows the screen saver.
    if (wanted == mScreenSaverDisabled) return;
    mScreenSaverDisabled = wanted;
    wanted ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(mWindow, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(mWindow, &size.x, &size.y);
    return size;
}

void SdlWindow::UpdateScreenSize() const {
    const glm::ivec2 size = DrawableSize();
    Screen::SetSize(size.x, size.y);
}

std::string SdlWindow::Describe() const {
    const glm::ivec2 w = WindowSize(), d = DrawableSize();
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        // glGetString returns null on an error, and a std::string must not be built from null.
        return std::string(s ? s : "?");
    };
    return "SDL2 window " + std::to_string(w.x) + "x" + std::to_string(w.y) + " (drawable " +
           std::to_string(d.x) + "x" + std::to_string(d.y) + "), OpenGL " + text(GL_VERSION) + " on " +
           text(GL_RENDERER) + ", vsync " + std::string(SwapIntervalName(mSwapInterval));
}

}  // namespace engine
