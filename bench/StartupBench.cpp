// Start-up to the ready state, headless, with the privacy terms agreed. The launch's own waits
// are game time (a 1 s loading screen), so the frames run with a large fixed frame time and the
// figure is the CPU work of booting: tables, managers, first factory.
#include <benchmark/benchmark.h>

#include "fixtures/GameGlobals.h"

#include "data/BaseRefDataMgr.h"
#include "data/DataMgr.h"
#include "data/refs/RefFactory.h"
#include "data/refs/RefHero.h"
#include "data/refs/RefLayout.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/PlayTimeMgr.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/Send.h"
#include "framework/messages/Simulation.h"
#include "framework/pool/ObjectPool.h"
#include "framework/singleton/CoDelegator.h"
#include "launch/GameLaunch.h"
#include "platform/PlatformManager.h"
#include "ui/WindowMgr.h"
#include "world/CameraMgr.h"
#include "world/UserDrag.h"

namespace {

void ResetGame() {
    Kiln::test::ResetGameGlobals();
}

void BM_StartupToReady(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    engine::Resources::SetProjectPrefix("Kiln");
    for (auto _ : state) {
        // Runs inside the timed loop, so the reset counts towards the figure, as do the shutdown
        // and the release of managers below.
        ResetGame();
        // Given before the launch object exists, so the agreement is already in place when the
        // first frame runs.
        Brisk::PlatformManager::Instance().Answer(true);
        {
            // The inner block destroys the engine before the next pass resets the globals.
            engine::Engine engine;
            auto* launch = engine::GameObject::Create("GameLaunch")->AddComponent<Kiln::GameLaunch>();
            int frames = 0;
            // At 0.25 s a frame the 1 s loading screen takes about four frames. The cap of 100
            // allows 25 s of game time, after which the run is reported as an error instead of
            // looping on.
            while (!launch->mIsIninted() && frames < 100) {
                engine.RunFrame(0.25f);
                ++frames;
            }
            if (!launch->mIsIninted()) state.SkipWithError("the game never became ready");
            // The launch object is last read above, since the shutdown comes next. The managers
            // are released after it, while the engine object itself still exists.
            engine.Shutdown();
            Kiln::GameLaunch::ReleaseManagers();
        }
    }
    // Clears what the last pass left behind, so benchmarks that run later in the same process
    // start from reset globals.
    ResetGame();
}
BENCHMARK(BM_StartupToReady)->Unit(benchmark::kMillisecond);

void BM_LoadThreeTables(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    // The asset root and prefix are process-wide and set here again, because a filter can run this
    // benchmark without the start-up one.
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    engine::Resources::SetProjectPrefix("Kiln");
    for (auto _ : state) {
        // Emptying the three caches first makes each pass load the tables afresh instead of
        // meeting rows from the pass before. The clearing is part of the timed work.
        Kiln::RefFactory::ClearCache();
        Kiln::RefHero::ClearCache();
        Kiln::RefLayout::ClearCache();
        Kiln::BaseRefDataMgr::LoadNow<Kiln::RefFactory>("Kiln/Refdata/Factory");
        Kiln::BaseRefDataMgr::LoadNow<Kiln::RefHero>("Kiln/Refdata/Hero");
        Kiln::BaseRefDataMgr::LoadNow<Kiln::RefLayout>("Kiln/Refdata/Layout");
    }
}
BENCHMARK(BM_LoadThreeTables)->Unit(benchmark::kMicrosecond);

}  // namespace
