// Pictures of the small windows in a real window, for looking at them: set KILN_WINDOW_SHOTS to a
// folder (and optionally KILN_WINDOW_SHOTS_SIZE=720x1280) and run under a display, e.g.
//   KILN_WINDOW_SHOTS=/tmp/shots xvfb-run -s "-screen 0 1280x1280x24"
//     build/debug/tests/ui_tests --gtest_filter='WindowShots*'
// Skipped otherwise: it checks only that every picture is written.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/MetaSeams.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/ShotSuffix.h"
#include "fixtures/ShotWindow.h"
#include "framework/messages/EventManager.h"
#include "meta/FlyMgr.h"
#include "ui/BallsInfoWindow.h"
#include "ui/FlyRewardView.h"
#include "ui/FlyRewardWindow.h"
#include "ui/FlyWrapperWindow.h"
#include "ui/HeroSelectWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/windows/SmallWindowsFixture.h"
#include "ui/windows/WindowOpenings.h"

namespace Kiln::test {
namespace {

// All pictures come from one running game, so each opening starts from whatever the earlier ones
// left behind: summoned balls, a flight under way, an overlay that was never closed. Moving or
// removing an entry can therefore change later pictures.
TEST(WindowShots, EverySmallWindow) {
    const std::optional<test::ShotPlace> place = test::ShotPlaceFromEnv();
    if (!place) GTEST_SKIP() << "set KILN_WINDOW_SHOTS to a folder to take the pictures";
    const auto& [folder, width, height] = *place;
    const std::filesystem::path save = folder / "save.db";
    OpenFreshShotSave(save);
    auto desktop = engine::CreateDesktop({.window = {.width = width, .height = height, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    {
        // The inner block ends the engine's life before the game globals and the localization are
        // reset at the bottom.
        engine::Engine engine;
        AttachForShots(engine, *desktop);
        auto* launch = engine::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        const std::string suffix = test::ShotSuffix(width, height);
        // A failed write is reported by name without stopping the run, so the remaining pictures
        // are still taken.
        auto shoot = [&](const std::string& name) {
            EXPECT_TRUE(desktop->WriteScreenshot((folder / (name + suffix)).string())) << name;
        };
        // A flight that carries `kind`, shot resting after its first leg.
        auto flyOf = [&](FlyRewardType kind) {
            // The list is replaced, not extended, so the kind of the previous flight is gone
            // before OpenFly runs.
            DataMgr::Instance()->FlyRewardTypes = {static_cast<int>(kind)};
            FlyMgr::Instance()->OpenFly();
            // These 380 frames and the 40 that the loop below runs before each picture add up to
            // 420, that is 7 * 60. Changing the loop's wait shifts the moment at which the flight
            // is shot.
            engine.RunFrames(7 * 60 - 40, GameHarness::kDt);
        };
        engine.RunFrames(20, GameHarness::kDt);
        // This picture has to come before the wait for readiness below, while the launch is still
        // loading.
        shoot("LoadingWindow");
        // Steps one frame at a time and stops as soon as the launch is ready, giving up after five
        // simulated seconds.
        for (double t = 0; t < 5 && !launch->mIsIninted(); t += GameHarness::kDt)
            engine.RunFrame(GameHarness::kDt);
        ASSERT_TRUE(launch->mIsIninted());
        std::vector<WindowOpening> shots = SmallWindowOpenings();
        const WindowOpening more[] = {
            // Declining the offer leaves the main window's add-hero button, its model turning.
            {"MainWindow_AddHero",
             [] {
                 MetaSeams::OpenFlyRewardWindow(0);
                 FlyRewardWindow::Instance()->btnClose->Press();
             },
             nullptr},
            {"BallsInfoWindow",
             [] {
                 FactoryInfo& factory = *FactoryDataMgr::Instance()->CurFactoryInfo();
                 // The four results, level 2 twice, go into the factory before the window opens,
                 // and they stay there for the later pictures.
                 for (int level : {2, 2, 3, 4})
                     factory.OnSuccessUpSummon(level, false);
                 BallsInfoWindow::Instance()->OpenWin(true);
             },
             "BallsInfoWindow"},
            {"HeroSelectWindow",
             [] {
                 HeroSelectWindow::Instance()->OpenWindow(
                     3, {"Kiln/ShowHero/ShowBall_A_2", "Kiln/ShowHero/ShowBall_A_3",
                         "Kiln/ShowHero/ShowBall_A_4"});
             },
             "HeroSelectWindow"},
            {"MsgTipWindow", [] { Brisk::MsgTipWindow::ShowTip("Gold Not Enought "); }, nullptr},
            {"FlashTxtWindow",
             [] {
                 Brisk::EventManager::Broadcast(Brisk::LGFlashTxt(static_cast<Brisk::FlashTxtType>(2), true));
             },
             nullptr},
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
                 // One picture shows the buttons of four kinds together; AutoCollect is not among
                 // them.
                 for (const FlyRewardType kind : {FlyRewardType::AddHero, FlyRewardType::Boost,
                                                  FlyRewardType::Coin, FlyRewardType::Profit})
                     FlyMgr::Instance()->OpenFlyBtn(kind);
             },
             nullptr},
            // The platform's overlay: its toast, then a treasure box that stays for the rest.
            {"ADTip", [] { Brisk::PlatformManager::Instance().showTip("视频广告播放成功"); }, nullptr},
            {"TreasureBox",
             [] { Brisk::PlatformManager::Instance().showAd("preview", {"box"}, nullptr, nullptr); },
             nullptr},
        };
        // Appending keeps the order, and some entries rely on it: FlyRewardView_Tapped taps the
        // object that FlyRewardView_Profit left in flight, and TreasureBox comes last because its
        // box stays on screen.
        shots.insert(shots.end(), std::begin(more), std::end(more));
        for (const WindowOpening& shot : shots) {
            shot.open();
            // Gives the opening 40 frames to play out before the picture; the 40 after the close
            // do the same for the closing, so one window does not show in the next picture.
            engine.RunFrames(40, GameHarness::kDt);
            shoot(shot.name);
            // Entries with a null window are left as they are, either because there is nothing to
            // close by name or because a later entry needs what they opened.
            if (shot.window) Brisk::WindowMgr::Instance().CloseWindow(shot.window);
            engine.RunFrames(40, GameHarness::kDt);
        }
        // The engine shuts down first and the managers are released after it, both while the
        // engine object still exists.
        engine.Shutdown();
        GameLaunch::ReleaseManagers();
    }
    ResetGameGlobals();
    engine::Localization::Reset();
}

}  // namespace
}  // namespace Kiln::test
