// Pictures of the mock ad in a real window, for looking at it: set KILN_WINDOW_SHOTS to a folder
// (and optionally KILN_WINDOW_SHOTS_SIZE=720x1280) and run under a display, e.g.
//   KILN_WINDOW_SHOTS=/tmp/shots xvfb-run -s "-screen 0 1280x1280x24"
//     build/debug/tests/framework_tests --gtest_filter='MockAdsShots*'
// Skipped otherwise: it checks only that every picture is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/ShotSuffix.h"
#include "framework/ads/AdsMgr.h"
#include "framework/ads/MockAdsUI.h"

namespace {

TEST(MockAdsShots, CountdownAndClose) {
    const std::optional<Kiln::test::ShotPlace> place = Kiln::test::ShotPlaceFromEnv();
    if (!place) GTEST_SKIP() << "set KILN_WINDOW_SHOTS to a folder to take the pictures";
    const auto& [folder, width, height] = *place;
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    auto desktop = engine::CreateDesktop({.window = {.width = width, .height = height, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    Brisk::AdsMgr::ResetInstance();
    {
        engine::Engine engine;
        desktop->Attach(engine);
        engine::UiSystem::Install(engine);
        desktop->renderer().SetUiDrawList(&engine::UiSystem::Instance().DrawList());
        const std::string suffix = Kiln::test::ShotSuffix(width, height);
        Brisk::AdsMgr::Instance()->ShowRewardAd("shot", nullptr);
        engine.RunFor(1.5, 0.05f);
        EXPECT_TRUE(desktop->WriteScreenshot((folder / ("MockAds_Countdown" + suffix)).string()));
        engine.RunFor(4.0, 0.05f);
        EXPECT_TRUE(desktop->WriteScreenshot((folder / ("MockAds_Close" + suffix)).string()));
        engine.Shutdown();
    }
    Brisk::AdsMgr::ResetInstance();
}

}  // namespace
