// Pictures of the tip, wheel, shop, coin and ad-free windows with every optional subsystem on, in a
// real window: set KILN_WINDOW_SHOTS to a folder (optionally KILN_WINDOW_SHOTS_SIZE=720x1280) and
// run under a display, e.g.
//   KILN_WINDOW_SHOTS=/tmp/shots xvfb-run -s "-screen 0 1280x1280x24"
//     build/debug/tests/ui_tests --gtest_filter='FeatureWindowShots*'
// Skipped otherwise: it checks only that every picture is written.
#include <filesystem>
#include <functional>

#include "data/FeatureStore.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/ShotSuffix.h"
#include "fixtures/ShotWindow.h"
#include "framework/messages/EventManager.h"
#include "meta/TipMgr.h"
#include "ui/MainWindow.h"
#include "ui/SpinWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// One step of the picture run: open is called, the game runs for the given seconds, then the
// picture is taken. A null window closes nothing, so the next shot starts from the same screen.
struct Shot {
    const char* name;
    std::function<void()> open;
    float seconds;       // run before the picture
    const char* window;  // closed after the picture
};

// Opens whatever the tip button currently offers, so a tip must have been raised before the tap.
void TapTip() {
    MainWindow::Instance()->mTipBtnView->btnTip->Press();
}

TEST(FeatureWindowShots, TipsWheelShopAndCounters) {
    const std::optional<test::ShotPlace> place = test::ShotPlaceFromEnv();
    if (!place) GTEST_SKIP() << "set KILN_WINDOW_SHOTS to a folder to take the pictures";
    const auto& [folder, width, height] = *place;
    const std::filesystem::path save = folder / "features.db";
    // The save is made anew and the switches are stored in it before the launch object exists, so
    // the game starts with every feature on.
    OpenFreshShotSave(save);
    Features::Store(*ParseFeatureList("all"));
    // Without vsync the run is not held to the display's refresh rate; game time advances by the
    // fixed step passed to each frame.
    auto desktop = engine::CreateDesktop({.window = {.width = width, .height = height, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    {
        // The engine lives in this inner block, so it is gone before the globals are reset below,
        // while the desktop declared outside outlives it.
        engine::Engine engine;
        AttachForShots(engine, *desktop);
        auto* launch = engine::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        // Waits for the launch for at most five seconds of game time and stops as soon as it is
        // ready.
        for (double t = 0; t < 5 && !launch->mIsIninted(); t += GameHarness::kDt)
            engine.RunFrame(GameHarness::kDt);
        ASSERT_TRUE(launch->mIsIninted());
        DataMgr::Instance()->AddDiamond(500);
        Brisk::PlatformManager::Instance().mScriptedVideoCode = 0;
        const std::string suffix = test::ShotSuffix(width, height);
        TipMgr& tips = *TipMgr::Instance();
        // The order matters. The first shot raises the gift that the second one taps open, the
        // result shot continues the spin begun before it, and the coin flights are taken over the
        // shop that was left open.
        const Shot shots[] = {
            {"TipButton", [&] { tips.tipGift.RandomGift(); }, 0.7f, nullptr},
            {"TipGiftWindow", [] { TapTip(); }, 0.7f, "TipGiftWindow"},
            {"TipGoldItemWindow", [&] { tips.tipGift.RandomGold(), TapTip(); }, 0.7f, "TipGoldItemWindow"},
            {"TipGuideWindow", [&] { tips.tipGuide.RandomGuide(), TapTip(); }, 0.7f, "TipGuideWindow"},
            {"TipNewsWindow", [&] { tips.tipNews.RandomTip(), TapTip(); }, 0.7f, "TipNewsWindow"},
            {"SpinWindow_MidSpin",
             [] {
                 Brisk::WindowMgr::Instance().OpenWindow("SpinWindow");
                 SpinWindow::Instance()->btnSpin->Press();
             },
             1.5f, nullptr},
            {"SpinWindow_Result", [] {}, 2.5f, "SpinWindow"},
            {"ShopWindow", [] { Brisk::WindowMgr::Instance().OpenWindow("ShopWindow"); }, 0.7f, nullptr},
            {"CoinWindow_Flights",
             [] {
                 // The short 0.3 seconds that follow catch the icons while they are still on their
                 // way.
                 Brisk::EventManager::Broadcast(
                     Brisk::LGCoinFly(CurrencyType::Diamond, glm::vec3(0.f), 5000));
             },
             0.3f, "ShopWindow"},
            {"NoAdWindow", [] { Brisk::WindowMgr::Instance().OpenWindow("NoAdWindow"); }, 0.7f, "NoAdWindow"},
        };
        for (const Shot& shot : shots) {
            shot.open();
            engine.RunFor(shot.seconds, GameHarness::kDt);
            EXPECT_TRUE(desktop->WriteScreenshot((folder / (shot.name + suffix)).string())) << shot.name;
            if (shot.window) Brisk::WindowMgr::Instance().CloseWindow(shot.window);
            // Lets a closing window finish before the next shot. The frames also run when nothing
            // is closed, so the wheel turns on for these 40 frames between its two pictures.
            engine.RunFrames(40, GameHarness::kDt);
        }
        engine.Shutdown();
        GameLaunch::ReleaseManagers();
    }
    // Clears what the game left in global state, so that other tests in the same process start
    // afresh.
    ResetGameGlobals();
    engine::Localization::Reset();
}

}  // namespace
}  // namespace Kiln::test
