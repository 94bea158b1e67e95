// Pictures of the research and floor-reset windows in a real window, for looking at them: set
// KILN_WINDOW_SHOTS to a folder (and optionally KILN_WINDOW_SHOTS_SIZE=720x1280) and run under a
// display, e.g.
//   KILN_WINDOW_SHOTS=/tmp/shots xvfb-run -s "-screen 0 1280x1280x24"
//     build/debug/tests/ui_tests --gtest_filter='UpgradeShots*'
// Skipped otherwise: it checks only that every picture is written.
#include <functional>

#include <gtest/gtest.h>

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/GameHarness.h"
#include "fixtures/ShotSuffix.h"
#include "ui/ResetFloorWindow.h"
#include "ui/UpgradePanelProxy.h"
#include "ui/UpgradeWindow.h"
#include "ui/WindowMgr.h"

namespace Kiln::test {
namespace {

TEST(UpgradeShots, ResearchAndFloorReset) {
    const std::optional<test::ShotPlace> place = test::ShotPlaceFromEnv();
    if (!place) GTEST_SKIP() << "set KILN_WINDOW_SHOTS to a folder to take the pictures";
    const auto& [folder, width, height] = *place;
    GameHarness game;
    game.SetFeatures(*ParseFeatureList("upgrade"));
    game.Launch();
    auto desktop = engine::CreateDesktop({.window = {.width = width, .height = height, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    desktop->Attach(game.engine());
    engine::UiSystem::Install(game.engine());
    desktop->renderer().SetUiDrawList(&engine::UiSystem::Instance().DrawList());
    game.RunUntilReady();
    ASSERT_TRUE(game.launch()->mIsIninted());
    // A player some way in: coins for the first research levels, a few diamonds, one level bought.
    CoinMgr::Instance()->mCoinBean()->ForceSetCoin(2000);
    DataMgr::Instance()->AddDiamond(25);
    UpgradeMgr::Instance()->upgradeDic[UpgradeType::Common][0]->Upgrade(false);
    UpgradeMgr::Instance()->upgradeDic[UpgradeType::Epic][0]->Upgrade(false);
    const std::string suffix = test::ShotSuffix(width, height);
    const auto shoot = [&](const char* name, const std::function<void()>& act) {
        act();
        game.RunSeconds(1.0);
        EXPECT_TRUE(desktop->WriteScreenshot((folder / (name + suffix)).string())) << name;
    };
    shoot("Research_SidePanel", [] {});
    shoot("Research_Common", [] { Brisk::WindowMgr::Instance().OpenWindow("UpgradeWindow"); });
    shoot("Research_Epic", [] { UpgradeWindow::Instance()->ChangeUpgradeType(UpgradeType::Epic); });
    shoot("ResetFloor", [] {
        UpgradeWindow::Instance()->CloseWindow();
        Brisk::WindowMgr::Instance().OpenWindow("ResetFloorWindow");
        ResetFloorWindow::Instance()->SetData(1, 1, 2, 1.5);
    });
    game.Stop();
}

}  // namespace
}  // namespace Kiln::test
