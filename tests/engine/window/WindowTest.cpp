/*
 * Checks the layer between the system window and the engine without opening a window. SDL events
 * are classified into actions, which then change the application's focus and quit state; swap
 * interval choice and frame pacing are tested through injected callbacks instead of a display or a
 * real clock. The last tests cover point-to-pixel conversion and a headless desktop running an
 * engine.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/window/Desktop.h"
#include "engine/window/FramePacer.h"
#include "engine/window/NullWindow.h"
#include "engine/window/SwapInterval.h"
#include "engine/window/WindowEvents.h"

namespace engine {
namespace {

// SDL_Event is a union, so it is zeroed first. The second argument only matters together with
// SDL_WINDOWEVENT; other types leave it at 0.
SDL_Event Make(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    return e;
}

TEST(WindowEventsTest, WindowEventsMapOntoFocusQuitAndResize) {
    struct Case {
        SDL_Event event;
        WindowAction action;
    };
    // Losing focus, being minimized and going to the background all give the same action, so one
    // switch away can yield FocusLost more than once. Removing the repeats is left to
    // ApplyWindowAction.
    const Case cases[] = {
        {Make(SDL_QUIT), WindowAction::Quit},
        {Make(SDL_APP_TERMINATING), WindowAction::Quit},
        {Make(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST), WindowAction::FocusLost},
        {Make(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED), WindowAction::FocusLost},
        {Make(SDL_APP_WILLENTERBACKGROUND), WindowAction::FocusLost},
        {Make(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED), WindowAction::FocusGained},
        {Make(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED), WindowAction::FocusGained},
        {Make(SDL_APP_DIDENTERFOREGROUND), WindowAction::FocusGained},
        {Make(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED), WindowAction::Resized},
        {Make(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED), WindowAction::None},
        {Make(SDL_MOUSEBUTTONDOWN), WindowAction::None},
        {Make(SDL_KEYDOWN), WindowAction::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyWindowEvent(c.event), c.action) << "event type " << c.event.type;
}

TEST(WindowEventsTest, ActionsReachTheApplicationOncePerChange) {
    // Application state is static, so it is reset before and after to keep focus and quit from
    // leaking between tests.
    Application::Reset();
    std::vector<bool> seen;
    Application::OnFocusChanged().Connect([&](bool f) { seen.push_back(f); });
    for (WindowAction a : {WindowAction::FocusLost, WindowAction::FocusLost, WindowAction::Resized,
                           WindowAction::FocusGained, WindowAction::None})
        ApplyWindowAction(a);
    // Five actions give two signals: the second FocusLost changes nothing, and Resized and None do
    // not touch focus. The first signal also shows that a reset application counts as focused.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Application::QuitRequested());
    ApplyWindowAction(WindowAction::Quit);
    EXPECT_TRUE(Application::QuitRequested());
    Application::Reset();
}

TEST(SwapIntervalTest, FallsBackFromAdaptiveToOnToOff) {
    struct Case {
        std::vector<int> accepted;
        int chosen;
    };
    // Each list names the intervals the driver would accept. With none accepted the answer is
    // still 0, so callers get a usable value.
    const Case cases[] = {{{-1, 1, 0}, -1}, {{1, 0}, 1}, {{0}, 0}, {{}, 0}};
    for (const Case& c : cases) {
        std::vector<int> tried;
        const int chosen = ChooseSwapInterval([&](int i) {
            tried.push_back(i);
            return std::find(c.accepted.begin(), c.accepted.end(), i) != c.accepted.end();
        });
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(tried.front(), -1);  // adaptive is always asked first
        EXPECT_EQ(SwapIntervalName(chosen), chosen < 0 ? "adaptive" : chosen > 0 ? "on" : "off");
    }
}

TEST(FramePacerTest, SpacesFramesAndRestartsAfterALongStall) {
    double now = 0.0;
    // The pacer reads this variable as its clock and only returns the wait. Nothing sleeps, so the
    // steps set the time themselves.
    FramePacer pacer([&] { return now; });
    struct Step {
        double frameEnds;  // clock when the frame's work is done
        int fps;
        double wait;
    };
    // At 50 fps slots are 0.02 apart. After the stall the schedule restarts at 0.5, so the next
    // slot is 0.52 and a frame ending at 0.505 waits 0.015. The unpaced frame drops the schedule:
    // 0.531 starts a new one at 100 fps, and 0.532 waits until 0.541, which is 0.009.
    const Step steps[] = {
        {0.000, 50, 0.000},  // first frame: the schedule starts
        {0.005, 50, 0.015},  // quick frame waits for its slot at 0.02
        {0.045, 50, 0.000},  // slot 0.04 missed by less than a frame: no wait, schedule kept
        {0.050, 50, 0.010},  // back on the 0.06 slot
        {0.500, 50, 0.000},  // a stall: start over from now
        {0.505, 50, 0.015},  {0.530, -1, 0.000},  // unpaced
        {0.531, 100, 0.000}, {0.532, 100, 0.009},
    };
    for (const Step& s : steps) {
        now = s.frameEnds;
        EXPECT_NEAR(pacer.WaitFor(s.fps), s.wait, 1e-9) << "at " << s.frameEnds;
    }
}

// A window whose drawing surface has twice its points, like a high-DPI screen.
class RetinaWindow : public NullWindow {
public:
    glm::ivec2 DrawableSize() const override { return {2560, 1440}; }
    glm::ivec2 WindowSize() const override { return {1280, 720}; }
};

// Window points count down from the top, screen pixels up from the bottom. With two pixels per
// point, (100, 700) becomes x = 200 and y = 1440 - 1400 = 40.
TEST(WindowBackendTest, WindowPointsBecomeBottomLeftPixels) {
    const RetinaWindow window;
    EXPECT_EQ(window.ToScreenPixels(0, 0), Vec2(0, 1440));
    EXPECT_EQ(window.ToScreenPixels(1280, 720), Vec2(2560, 0));
    EXPECT_EQ(window.ToScreenPixels(100, 700), Vec2(200, 40));
}

TEST(DesktopTest, HeadlessDesktopRunsFramesAndRefusesScreenshots) {
    Time::Reset();
    Application::Reset();
    // The capture starts before CreateDesktop because the headless message is logged during
    // creation.
    LogCapture log;
    std::unique_ptr<Desktop> desktop = CreateDesktop({.window = {}, .headless = true});
    ASSERT_TRUE(desktop->IsHeadless());
    EXPECT_TRUE(log.Contains(LogType::Info, "Window: headless run, drawing nothing"));
    Engine engine;
    desktop->Attach(engine);
    engine.RunFrames(3, 0.02f);
    EXPECT_EQ(Time::FrameCount(), 3);
    // A refused screenshot returns false, logs a warning and leaves nothing on disk.
    EXPECT_FALSE(desktop->WriteScreenshot("/tmp/kiln_never_written.png"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Screenshot: nothing is drawn in a headless run"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/kiln_never_written.png"));
}

}  // namespace
}  // namespace engine
