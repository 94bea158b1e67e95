// Pictures of the drop game's window over the area, for looking at them: set KILN_WINDOW_SHOTS to
// a folder (and optionally KILN_WINDOW_SHOTS_SIZE=720x1280) and run under a display, e.g.
//   KILN_WINDOW_SHOTS=/tmp/shots xvfb-run -s "-screen 0 1280x1280x24"
//     build/debug/tests/ui_tests --gtest_filter='DeputyWindowShots*'
// Skipped otherwise: it checks only that every picture is written.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/GameHarness.h"
#include "fixtures/ShotSuffix.h"
#include "fixtures/ShotWindow.h"
#include "ui/DeputyWindow.h"
#include "ui/MainRightView.h"
#include "ui/MainWindow.h"

namespace Kiln::test {
namespace {

struct Shot {
    const char* name;
    std::function<void()> act;
    double seconds;  // played after the act, before the picture
    /// Played further, for at most a minute, until this holds (when set).
    std::function<bool()> until = nullptr;
};

TEST(DeputyWindowShots, ARoundFromEntryToPayment) {
    const std::optional<test::ShotPlace> place = test::ShotPlaceFromEnv();
    if (!place) GTEST_SKIP() << "set KILN_WINDOW_SHOTS to a folder to take the pictures";
    const auto& [folder, width, height] = *place;
    const std::filesystem::path save = folder / "deputy_save.db";
    OpenFreshShotSave(save);
    auto desktop = engine::CreateDesktop({.window = {.width = width, .height = height, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    {
        engine::Engine engine;
        AttachForShots(engine, *desktop);
        auto* launch = engine::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        for (double t = 0; t < 5 && !launch->mIsIninted(); t += GameHarness::kDt)
            engine.RunFrame(GameHarness::kDt);
        ASSERT_TRUE(launch->mIsIninted());
        FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo();
        factory->SetHeroCompletionTimes(1, 30);
        MainWindow::Instance()->FixedLogicUpdate();
        auto run = [] { DeputyWindow::Instance()->btnRun->Press(); };
        const Shot shots[] = {
            {"Deputy_Entered", [] { MainWindow::Instance()->mMainRightView->btnDeputy->Press(); }, 0.7},
            {"Deputy_RoundDrawn", run, 0.7},
            {"Deputy_Falling", run, 0.6},
            {"Deputy_Paid", [] {}, 0.5, [] { return DeputyWindow::Instance()->btnRun->interactable(); }},
            {"Deputy_LargestRound",
             [factory] { factory->mHeroNumUpgradeTimes.SetVal(factory->mMaxHeroNumUpgradeTimes); }, 0.2},
            {"Deputy_BallsInfo", [] { DeputyWindow::Instance()->btnOpenBallsInfo->Press(); }, 0.7},
        };
        const std::string suffix = test::ShotSuffix(width, height);
        for (const Shot& shot : shots) {
            shot.act();
            for (double t = 0; shot.until && !shot.until() && t < 60; t += GameHarness::kDt)
                engine.RunFrame(GameHarness::kDt);
            engine.RunFor(shot.seconds, GameHarness::kDt);
            EXPECT_TRUE(desktop->WriteScreenshot((folder / (shot.name + suffix)).string())) << shot.name;
        }
        engine.Shutdown();
        GameLaunch::ReleaseManagers();
    }
    ResetGameGlobals();
    engine::Localization::Reset();
}

}  // namespace
}  // namespace Kiln::test
