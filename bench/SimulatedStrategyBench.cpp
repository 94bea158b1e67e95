// A whole strategy of three entries (custom, interstitial, rewarded) through the simulated phone
// with instant loads and a viewer who watches everything: the frames the game waits for success.
#include <benchmark/benchmark.h>

#include "engine/bridge/JavaBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/UiSystem.h"
#include "platform/PlatformManager.h"
#include "platform/SimulatedAdapter.h"

namespace {

constexpr float kDt = 1.f / 60.f;
// 3,600 frames, or 60 s of game time at kDt. It bounds both wait loops, so a routine or callback
// that never finishes cannot hang the run.
constexpr int kMaxFrames = 60 * 60;

void BM_StrategyThroughTheSimulatedPhone(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Time::Reset();
    Brisk::PlatformManager::ResetInstance();
    engine::Engine engine;
    engine::UiSystem::Install(engine);
    Brisk::SimOptions options;
    options.loadSeconds = 0.0;
    options.viewer = Brisk::SimViewer::Watch;
    options.rewardSeconds = 0.f;
    Brisk::PlatformManager& platform = Brisk::PlatformManager::Instance();
    platform.SetAdapter(Brisk::MakeSimulatedAdapter(options));
    // The adapter's init is a routine that advances as frames run, so frames are pumped until it
    // stops before the first ad is asked for.
    const engine::RoutineHandle start = platform.StartRoutine(platform.adapter->init(), "bench init");
    for (int i = 0; i < kMaxFrames && engine::RoutineScheduler::Instance().IsRunning(start); ++i)
        engine.RunFrame(kDt);
    const std::vector<std::string> strategy{"customAd", "interstitialAd", "rewardedAd"};
    double frames = 0;
    for (auto _ : state) {
        bool done = false;
        // Success and failure both set done, so either one ends the wait. A callback that fires
        // inside showAd itself leaves n at 0.
        platform.showAd(
            "bench", strategy, [&done] { done = true; }, [&done](const std::string&) { done = true; });
        int n = 0;
        while (!done && n < kMaxFrames) {
            engine.RunFrame(kDt);
            ++n;
        }
        frames += n;
    }
    // Mean over the iterations: 20 strategies of 30 frames each would sum to 600 and report 30.
    state.counters["frames to success"] = frames / static_cast<double>(state.iterations());
    // Teardown runs while the engine is still alive: a plain adapter replaces the simulated one,
    // then the Java backend is cleared and the manager reset, so later benchmarks do not inherit
    // the simulated phone.
    platform.SetAdapter(std::make_unique<Brisk::AdapterBase>());
    engine::JavaBridge::SetBackend(nullptr);
    Brisk::PlatformManager::ResetInstance();
}
BENCHMARK(BM_StrategyThroughTheSimulatedPhone)->Iterations(20);

}  // namespace
