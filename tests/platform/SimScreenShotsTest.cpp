// Pictures of the simulated phone's overlays, for looking at them: set KILN_AD_SHOTS to a folder
// (and optionally KILN_AD_SHOTS_SIZE=720x1280) and run under a display, e.g.
//   KILN_AD_SHOTS=/tmp/ads LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1280x24"
//     build/debug/tests/platform_tests --gtest_filter='SimScreenShots*'
// Skipped otherwise: it checks only that every overlay is on screen and its picture written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/assets/Resources.h"
#include "engine/bridge/DesktopJavaBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/ShotSuffix.h"
#include "platform/AdapterVivoApk.h"
#include "platform/SimulatedAdapter.h"
#include "platform/sim/SimPhone.h"
#include "platform/sim/SimScreen.h"

namespace Brisk::test {
namespace {

constexpr float kDt = 1.f / 60.f;

// One picture: the call that brings the overlay up and the name of the panel to wait for. The name
// also becomes the start of the picture's file name.
struct Shot {
    const char* name;
    std::function<void(AdapterVivoApk&)> show;
    const char* panel;
};

TEST(SimScreenShots, EveryOverlay) {
    const char* dir = std::getenv("KILN_AD_SHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "set KILN_AD_SHOTS to a folder to take the pictures";
    int width = 1280, height = 720;
    // Fields that sscanf cannot read keep their defaults, so a value of "720" changes the width to
    // 720 and leaves the height at 720.
    if (const char* size = std::getenv("KILN_AD_SHOTS_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    const std::filesystem::path folder(dir);
    std::filesystem::create_directories(folder);
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    engine::Resources::SetProjectPrefix("Kiln");
    auto desktop = engine::CreateDesktop({.window = {.width = width, .height = height, .vsync = false}});
    if (desktop->IsHeadless()) GTEST_SKIP() << "no display";
    {
        engine::Engine engine;
        desktop->Attach(engine);
        engine::UiSystem::Install(engine);
        desktop->renderer().SetUiDrawList(&engine::UiSystem::Instance().DrawList());
        SimOptions options;
        // Ads load without delay, so the short waits below are enough.
        options.loadSeconds = 0.0;
        std::shared_ptr<SimPhone> phone;
        std::unique_ptr<AdapterBase> adapter = MakeSimulatedAdapter(options, phone);
        // The cast is unchecked and relies on the factory building an AdapterVivoApk, which
        // SimulatedAdapterTest confirms with a dynamic_cast.
        auto& vivo = static_cast<AdapterVivoApk&>(*adapter);
        engine::RoutineScheduler::Instance().Start(nullptr, vivo.init());
        // One second of frames for the adapter's start, before the first ad is asked for.
        engine.RunFrames(60, kDt);
        const Shot shots[] = {
            {"SimRewarded", [](AdapterVivoApk& a) { a.showVideo(nullptr); }, "Rewarded"},
            {"SimInterstitial", [](AdapterVivoApk& a) { a.showInterstitialAd(nullptr); }, "Interstitial"},
            {"SimNative", [](AdapterVivoApk& a) { a.showCustomAd({}, {}, nullptr); }, "Native"},
            {"SimBanner", [](AdapterVivoApk& a) { a.showBanner(); }, "Banner"},
            {"SimExitDialog", [](AdapterVivoApk& a) { a.exitGame(); }, "ExitDialog"},
        };
        for (const Shot& shot : shots) {
            shot.show(vivo);
            // Waits at most 120 frames, or two seconds of game time. The phone's thread settles
            // before each frame, so that the frame can pick up what it produced. Running out is
            // not an error here; the check after the extra frames reports it.
            for (int i = 0; i < 120 && !SimScreen::Get()->IsShown(shot.panel); ++i) {
                phone->backend().uiThread().WaitIdle(1.0);
                engine.RunFrame(kDt);
            }
            engine.RunFrames(90, kDt);  // the countdown and the close lock move on a little
            EXPECT_TRUE(SimScreen::Get()->IsShown(shot.panel)) << shot.name;
            EXPECT_TRUE(desktop->WriteScreenshot(
                (folder / (shot.name + Kiln::test::ShotSuffix(width, height))).string()))
                << shot.name;
            // The banner and the exit dialog are not closed, which is why they stand last in the
            // list: nothing here takes them down, and they would stay up during later pictures.
            if (std::string(shot.panel) != "Banner" && std::string(shot.panel) != "ExitDialog")
                SimScreen::Get()->Press(shot.panel, "Close");
            engine.RunFrames(10, kDt);
        }
        // The adapter goes before the backend it calls through, and tasks still queued for the
        // main thread are dropped before the engine shuts down.
        adapter.reset();
        engine::JavaBridge::SetBackend(nullptr);
        engine::MainThreadDispatcher::Clear();
        engine.Shutdown();
    }
    // Clears routines that are still registered, so that none of them carries over into the next
    // test.
    engine::RoutineScheduler::Instance().Clear();
}

}  // namespace
}  // namespace Brisk::test
