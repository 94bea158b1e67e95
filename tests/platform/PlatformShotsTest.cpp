// Pictures of the platform dialogs in a real window, for looking at them: set KILN_WINDOW_SHOTS to
// a folder (and optionally KILN_WINDOW_SHOTS_SIZE=720x1280) and run under a display, e.g.
//   KILN_WINDOW_SHOTS=/tmp/shots xvfb-run -s "-screen 0 1280x1280x24"
//     build/debug/tests/platform_tests --gtest_filter='PlatformShots*'
// Skipped otherwise.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/GameHarness.h"
#include "fixtures/ShotSuffix.h"
#include "fixtures/ShotWindow.h"
#include "platform/PrivacyPolicy.h"
#include "ui/WindowMgr.h"

namespace Kiln::test {
namespace {

// One test walks through all the dialogs because each picture builds on the state the steps before
// it left: the first start, then the agreement, then the initialised game.
TEST(PlatformShots, PrivacyDialogAgreementSettingsAndLog) {
    const std::optional<ShotPlace> shots = ShotPlaceFromEnv();
    if (!shots) GTEST_SKIP() << "set KILN_WINDOW_SHOTS to a folder to take the pictures";
    const auto& [folder, width, height] = *shots;
    // A save from an earlier run could already hold the agreement, and the first-start dialog
    // would then not appear. It has to go before the store opens it.
    std::filesystem::remove(folder / "platform_save.db");

    ResetGameGlobals();
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    engine::Resources::SetProjectPrefix("Kiln");
    engine::SettingsStore::Instance().Open(folder / "platform_save.db");
    auto desktop = engine::CreateDesktop({.window = {.width = width, .height = height, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    {
        // The block ends the engine's life before the globals are reset below and before the
        // desktop it is attached to goes away.
        engine::Engine engine;
        AttachForShots(engine, *desktop);
        auto* launch = engine::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        Brisk::PlatformManager& platform = Brisk::PlatformManager::Instance();
        // Runs 40 frames before each picture so that what was just opened has been laid out and
        // drawn. A failed picture is reported without stopping the remaining ones.
        auto shoot = [&](const char* name) {
            engine.RunFrames(40, GameHarness::kDt);
            EXPECT_TRUE(desktop->WriteScreenshot((folder / (name + ShotSuffix(width, height))).string()))
                << name;
        };
        engine.RunFrames(90, GameHarness::kDt);
        auto* dialog = platform.canvas->gameObject().GetComponentInChildren<Brisk::PrivacyPolicy>();
        ASSERT_NE(dialog, nullptr);
        shoot("FirstStartTip");
        dialog->OnClickUserAgreement();
        shoot("UserAgreement");
        // The page would otherwise stay on the canvas and show up in the later pictures.
        engine::GameObject::Destroy(&platform.canvas->transform().Find("UserAgreement(Clone)")->gameObject());
        dialog->OnClickAgree();
        // Waits for at most five seconds of game time and stops as soon as the launch is done; the
        // assertion after it turns a timeout into a failure.
        for (double t = 0; t < 5 && !launch->mIsIninted(); t += GameHarness::kDt)
            engine.RunFrame(GameHarness::kDt);
        ASSERT_TRUE(launch->mIsIninted());
        Brisk::WindowMgr::Instance().OpenWindow("SettingsWindow");
        shoot("SettingsWindow");
        Brisk::WindowMgr::Instance().CloseWindow("SettingsWindow");
        for (int i = 0; i < 300; ++i)
            platform.logList.push_back("[04:3" + std::to_string(i % 10) + ":00]:log line " +
                                       std::to_string(i) + "\nat GameLaunch.ClientRoutine");
        platform.openLogView();
        shoot("Log");
        engine.Shutdown();
        GameLaunch::ReleaseManagers();
    }
    ResetGameGlobals();
}

}  // namespace
}  // namespace Kiln::test
