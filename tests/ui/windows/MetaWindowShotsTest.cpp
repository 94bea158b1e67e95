// Pictures of the mission and achievement windows in a real window, for looking at them: set
// KILN_WINDOW_SHOTS to a folder (and optionally KILN_WINDOW_SHOTS_SIZE=720x1280) and run under a
// display, e.g.
//   KILN_WINDOW_SHOTS=/tmp/shots xvfb-run -s "-screen 0 1280x1280x24"
//     build/debug/tests/ui_tests --gtest_filter='MetaWindowShots*'
// Skipped otherwise: it checks only that every picture is written.
#include <functional>

#include "data/FeatureStore.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/ShotSuffix.h"
#include "fixtures/ShotWindow.h"
#include "framework/messages/EventManager.h"
#include "meta/AchievementMgr.h"
#include "ui/AchievementWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

struct Shot {
    const char* name;
    std::function<void()> open;
    const char* window;  // closed after the picture
};

TEST(MetaWindowShots, MissionAndAchievementWindows) {
    const std::optional<test::ShotPlace> place = test::ShotPlaceFromEnv();
    if (!place) GTEST_SKIP() << "set KILN_WINDOW_SHOTS to a folder to take the pictures";
    const auto& [folder, width, height] = *place;
    const std::filesystem::path save = folder / "features.db";
    OpenFreshShotSave(save);
    Features::Store(*ParseFeatureList("mission,achievement"));
    auto desktop = engine::CreateDesktop({.window = {.width = width, .height = height, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    {
        engine::Engine engine;
        AttachForShots(engine, *desktop);
        auto* launch = engine::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        const std::string suffix = test::ShotSuffix(width, height);
        for (double t = 0; t < 5 && !launch->mIsIninted(); t += GameHarness::kDt)
            engine.RunFrame(GameHarness::kDt);
        ASSERT_TRUE(launch->mIsIninted());
        // Some progress to show: a summon and three merges (the merge mission can be collected),
        // and the first achievement of the factory reached.
        Brisk::EventManager::Broadcast(Brisk::LGEventAddHero(1, 1));
        for (int i = 0; i < 3; ++i)
            Brisk::EventManager::Broadcast(Brisk::LGEventMergeHero(1, 2, {}));
        AchievementMgr::Instance()->AddAchievement(1, 0, 250);
        const Shot shots[] = {
            {"MissionWindow", [] { Brisk::WindowMgr::Instance().OpenWindow("MissionWindow"); },
             "MissionWindow"},
            {"AchievementWindow", [] { Brisk::WindowMgr::Instance().OpenWindow("AchievementWindow"); },
             nullptr},
            {"AchievementWindow_Complete",
             [] { AchievementWindow::Instance()->ShowComplete(FactoryType::A, 0.1f); }, "AchievementWindow"},
        };
        for (const Shot& shot : shots) {
            shot.open();
            engine.RunFrames(40, GameHarness::kDt);
            EXPECT_TRUE(desktop->WriteScreenshot((folder / (std::string(shot.name) + suffix)).string()))
                << shot.name;
            if (shot.window) Brisk::WindowMgr::Instance().CloseWindow(shot.window);
            engine.RunFrames(40, GameHarness::kDt);
        }
        engine.Shutdown();
        GameLaunch::ReleaseManagers();
    }
    ResetGameGlobals();
    engine::Localization::Reset();
}

}  // namespace
}  // namespace Kiln::test
