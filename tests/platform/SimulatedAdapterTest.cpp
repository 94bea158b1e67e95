/*
 * Takes the simulated adapter from its factory through one rewarded video and checks that the
 * phone received the ad IDs of the build's own configuration. The adapter's calls go through the
 * Java bridge to the simulated backend, which notes them in a journal. The frame loop carries the
 * answer back to the callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/bridge/DesktopJavaBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/UiSystem.h"
#include "platform/AdapterVivoApk.h"
#include "platform/SimulatedAdapter.h"
#include "platform/sim/SimPhone.h"

namespace Brisk::test {
namespace {

// The factory the game calls: the phone is the bridge's backend and the Android adapter, with
// the build's own configuration, gets a watched video from it.
TEST(SimulatedAdapter, DrivesTheSimulatedPhoneWithTheBuildsConfiguration) {
    engine::Time::Reset();
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    // The cached configuration is dropped after the asset root is set, so that Instance() loads it
    // from that root.
    PlatformConfig::Reset();
    const PlatformConfig* cfg = PlatformConfig::Instance();
    ASSERT_TRUE(cfg);
    {
        engine::Engine engine;
        engine::UiSystem::Install(engine);
        std::shared_ptr<SimPhone> phone;
        std::unique_ptr<AdapterBase> adapter = MakeSimulatedAdapter({0.0, SimViewer::Watch, 5.f}, phone);
        ASSERT_TRUE(dynamic_cast<AdapterVivoApk*>(adapter.get()));
        engine::DesktopJavaBackend* sim = engine::DesktopJavaBackend::Current();
        ASSERT_TRUE(sim);
        engine::RoutineScheduler::Instance().Start(nullptr, adapter->init());
        std::vector<int> codes;
        // Asked for before the first frame has run, so the adapter has to cope with a request this
        // early.
        adapter->showVideo([&](int code, const std::string&) { codes.push_back(code); });
        // Stops at the first answer, or after 2000 frames, about 33 seconds of game time.
        for (int i = 0; i < 2000 && codes.empty(); ++i) {
            engine.RunFrame(1.f / 60.f);
            ASSERT_TRUE(sim->uiThread().WaitIdle(5.0));
        }
        // Exactly one answer, with code 0 for a video watched to its end.
        EXPECT_EQ(codes, std::vector<int>{0});
        const std::vector<std::string> journal = sim->Journal();
        EXPECT_NE(std::find(journal.begin(), journal.end(),
                            "VAdConfig$Builder.setMediaId(\"" + cfg->AdAppId + "\")"),
                  journal.end());
        EXPECT_NE(
            std::find(journal.begin(), journal.end(), "new AdParams$Builder(\"" + cfg->RewardedId[0] + "\")"),
            journal.end());
        // Released by hand while codes still exists, because the callback refers to it and locals
        // declared later are destroyed first.
        adapter.reset();
        engine::JavaBridge::SetBackend(nullptr);
        engine::MainThreadDispatcher::Clear();
    }
    engine::RoutineScheduler::Instance().Clear();
    PlatformConfig::Reset();
    engine::Time::Reset();
}

}  // namespace
}  // namespace Brisk::test
