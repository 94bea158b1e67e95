// Development runs: the command line's debug options, and in a real window (under a display) the
// debug menu drawn over the game and a hot key reaching its command through SDL's events.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/DevelopmentTools.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/GameHarness.h"

namespace kiln_app {
namespace {

// A row that expects an error is checked for nothing else, so the debug flag and the command list
// beside it are not compared. The last two rows show that a missing label and an empty one are
// both refused.
TEST(DebugOptions, CommandsImplyADevelopmentRunAndNeedALabel) {
    struct Case {
        std::vector<std::string> args;
        bool debug;
        std::vector<std::string> commands;
        bool error;
    };
    const Case cases[] = {
        {{}, false, {}, false},
        {{"--debug"}, true, {}, false},
        {{"--debug-command", "二小时-A", "--debug-command", "下一世界-F"},
         true,
         {"二小时-A", "下一世界-F"},
         false},
        {{"--debug-command"}, true, {}, true},
        {{"--debug-command", ""}, false, {}, true},
    };
    for (const Case& c : cases) {
        const ParseResult r = ParseCommandLine(c.args);
        EXPECT_EQ(!r.error.empty(), c.error) << r.error;
        if (c.error) continue;
        EXPECT_EQ(r.options.debug, c.debug);
        EXPECT_EQ(r.options.debugCommands, c.commands);
    }
    EXPECT_TRUE(ParseCommandLine({"--ad-test-panel"}).options.adTestPanel);
}

// Mean brightness of the middle of the menu's corner of the screen.
double MenuCornerBrightness(engine::Renderer& renderer) {
    engine::CapturedImage image;
    // A failed capture gives -1, which lies below any real mean (0 to 255).
    if (!renderer.Capture(image)) return -1.0;
    double sum = 0;
    int n = 0;
    // Every fourth pixel is enough for a mean. In an image 720 pixels high this takes 105 rows of
    // 120 samples, 12600 in all.
    for (int y = 150; y < image.height - 150; y += 4)
        for (int x = 80; x < 560; x += 4) {
            // Four bytes per pixel, row after row. The cast widens the index before the
            // multiplication, so it is not computed in int.
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            sum += (p[0] + p[1] + p[2]) / 3.0;
            ++n;
        }
    return sum / n;
}

// Only queues the events; they take effect when a later frame reads SDL's queue. SDL_PushEvent
// copies its argument, so one struct can serve for both the press and the release.
void PressKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
}

TEST(DebugOverlayWindow, TheMenuDrawsOverTheGameAndAHotKeyRunsItsCommand) {
    Kiln::test::GameHarness save;  // a temporary save folder and clean globals
    auto desktop = engine::CreateDesktop({.window = {.width = 1280, .height = 720, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    save.Launch();
    save.Stop();
    engine::Engine engine;
    desktop->Attach(engine);
    desktop->window().SetEventSink([](const SDL_Event& event) { engine::Input::HandleSdlEvent(event); });
    engine::UiSystem::Install(engine);
    desktop->renderer().SetUiDrawList(&engine::UiSystem::Instance().DrawList());
    Options options;
    options.debug = true;
    InstallDevelopmentTools(engine, *desktop, options);
    ASSERT_TRUE(desktop->HasDevOverlay());
    auto* launch = engine::GameObject::Create("GameLaunch")->AddComponent<Kiln::GameLaunch>();
    // Gives start-up at most five simulated seconds, about 300 frames, and stops as soon as it has
    // finished. The assertion after the loop tells a timeout from success.
    for (double t = 0; t < 5 && !launch->mIsIninted(); t += 1.0 / 60)
        engine.RunFrame(1.f / 60);
    ASSERT_TRUE(launch->mIsIninted());
    engine.RunFrames(10, 1.f / 60);

    desktop->Draw(engine.scene());
    const double withMenu = MenuCornerBrightness(desktop->renderer());
    // No frame runs between the two draws, so the scene is the same and the difference in
    // brightness comes from the menu alone.
    Brisk::DebugMgr::SetDebug(false);
    desktop->Draw(engine.scene());
    const double withoutMenu = MenuCornerBrightness(desktop->renderer());
    Brisk::DebugMgr::SetDebug(true);
    EXPECT_LT(withMenu, withoutMenu - 20.0) << "the dark menu panel covers that corner";

    Kiln::FactoryInfo& fac = *Kiln::FactoryDataMgr::Instance()->CurFactoryInfo();
    const int level = fac.mLayoutLevel();
    PressKey(SDLK_z);
    // The key press is still in the queue here; these frames let it be read and its command run
    // before the level is compared.
    engine.RunFrames(3, 1.f / 60);
    EXPECT_EQ(fac.mLayoutLevel(), level + 1) << "Z raises the board";

    engine.Shutdown();
    Kiln::GameLaunch::ReleaseManagers();
}

}  // namespace
}  // namespace kiln_app
