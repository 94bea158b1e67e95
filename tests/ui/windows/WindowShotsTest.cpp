// Pictures of the small windows in a real window, for looking at them: set KILN_WINDOW_SHOTS to a
// folder (and optionally KILN_WINDOW_SHOTS_SIZE=720x1280) and run under a display, e.g.
//   KILN_WINDOW_SHOTS=/tmp/shots xvfb-run -s "-screen 0 1280x1280x24"
//     build/debug/tests/ui_tests --gtest_filter='WindowShots*'
// Skipped otherwise: it checks only that every picture is written.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "economy/MetaSeams.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/ShotSuffix.h"
#include "framework/messages/EventManager.h"
#include "meta/FlyMgr.h"
#include "ui/FlyRewardView.h"
#include "ui/FlyWrapperWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

struct Shot {
    const char* name;
    std::function<void()> open;
    const char* window;  // closed after the picture
};

TEST(WindowShots, EverySmallWindow) {
    const std::optional<test::ShotPlace> place = test::ShotPlaceFromEnv();
    if (!place) GTEST_SKIP() << "set KILN_WINDOW_SHOTS to a folder to take the pictures";
    const auto& [folder, width, height] = *place;
    const std::filesystem::path save = folder / "save.db";
    std::filesystem::remove(save);

    ResetGameGlobals();
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    engine::Resources::SetProjectPrefix("Kiln");
    engine::Localization::Reset();
    engine::SettingsStore::Instance().Open(save);
    Brisk::PlatformManager::Instance().Answer(true);
    auto desktop = engine::CreateDesktop({.window = {.width = width, .height = height, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    {
        engine::Engine engine;
        desktop->Attach(engine);
        engine::UiSystem::Install(engine);
        desktop->renderer().SetUiDrawList(&engine::UiSystem::Instance().DrawList());
        auto* launch = engine::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        const std::string suffix = test::ShotSuffix(width, height);
        auto shoot = [&](const std::string& name) {
            EXPECT_TRUE(desktop->WriteScreenshot((folder / (name + suffix)).string())) << name;
        };
        // A flight that carries `kind`, shot resting after its first leg.
        auto flyOf = [&](FlyRewardType kind) {
            DataMgr::Instance()->FlyRewardTypes = {static_cast<int>(kind)};
            FlyMgr::Instance()->OpenFly();
            engine.RunFrames(7 * 60 - 40, GameHarness::kDt);
        };
        engine.RunFrames(20, GameHarness::kDt);
        shoot("LoadingWindow");
        for (double t = 0; t < 5 && !launch->mIsIninted(); t += GameHarness::kDt)
            engine.RunFrame(GameHarness::kDt);
        ASSERT_TRUE(launch->mIsIninted());
        const Shot shots[] = {
            {"SettingsWindow", [] { Brisk::WindowMgr::Instance().OpenWindow("SettingsWindow"); },
             "SettingsWindow"},
            {"LanguagesWindow", [] { Brisk::WindowMgr::Instance().OpenWindow("LanguagesWindow"); },
             "LanguagesWindow"},
            {"RateWindow", [] { Brisk::WindowMgr::Instance().OpenWindow("RateWindow"); }, "RateWindow"},
            {"NewFloorWindow", [] { MetaSeams::OpenNewFloorWindow("Kiln/ShowHero/ShowBall_A_3", 3, true); },
             "NewFloorWindow"},
            {"NewWorldWindow", [] { NewWorldWindow::Instance()->OpenWindow(false, 2000000.0); },
             "NewWorldWindow"},
            {"FlyRewardWindow_Coin", [] { MetaSeams::OpenFlyRewardWindow(3); }, "FlyRewardWindow"},
            {"FlyRewardWindow_AddHero", [] { MetaSeams::OpenFlyRewardWindow(0); }, "FlyRewardWindow"},
            {"FlyRewardWindow_Boost", [] { MetaSeams::OpenFlyRewardWindow(2); }, "FlyRewardWindow"},
            {"FlyRewardWindow_Profit", [] { MetaSeams::OpenFlyRewardWindow(4); }, "FlyRewardWindow"},
            {"FlyRewardWindow_AutoCollect", [] { MetaSeams::OpenFlyRewardWindow(1); }, "FlyRewardWindow"},
            {"AdHintWindow", [] { Brisk::WindowMgr::Instance().OpenWindow("AdHintWindow"); }, "AdHintWindow"},
            {"OfflineWindow", [] { MetaSeams::OpenOfflineWindow(300); }, "OfflineWindow"},
            {"MsgTipWindow", [] { Brisk::MsgTipWindow::ShowTip("Gold Not Enought "); }, nullptr},
            {"FlashTxtWindow",
             [] {
                 Brisk::EventManager::Broadcast(Brisk::LGFlashTxt(static_cast<Brisk::FlashTxtType>(2), true));
             },
             nullptr},
            // The platform's overlay: its toast, then a treasure box that stays for the rest.
            // The flying object of each kind resting after its first leg; the last one is tapped.
            {"FlyRewardView_AddHero", [&] { flyOf(FlyRewardType::AddHero); }, nullptr},
            {"FlyRewardView_AutoCollect", [&] { flyOf(FlyRewardType::AutoCollect); }, nullptr},
            {"FlyRewardView_Boost", [&] { flyOf(FlyRewardType::Boost); }, nullptr},
            {"FlyRewardView_Coin", [&] { flyOf(FlyRewardType::Coin); }, nullptr},
            {"FlyRewardView_Profit", [&] { flyOf(FlyRewardType::Profit); }, nullptr},
            {"FlyRewardView_Tapped", [] { FlyWrapperWindow::Instance()->flyRewardProxy->OnRewardClick(); },
             "FlyRewardWindow"},
            {"FlyButtons",
             [] {
                 for (const FlyRewardType kind : {FlyRewardType::AddHero, FlyRewardType::Boost,
                                                  FlyRewardType::Coin, FlyRewardType::Profit})
                     FlyMgr::Instance()->OpenFlyBtn(kind);
             },
             nullptr},
            {"ADTip", [] { Brisk::PlatformManager::Instance().showTip("视频广告播放成功"); }, nullptr},
            {"TreasureBox",
             [] { Brisk::PlatformManager::Instance().showAd("preview", {"box"}, nullptr, nullptr); },
             nullptr},
        };
        for (const Shot& shot : shots) {
            shot.open();
            engine.RunFrames(40, GameHarness::kDt);
            shoot(shot.name);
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
