// The platform manager's own frame while its strategy engine runs with timed and click tables
// and no ad is due: the cost every frame of the game pays for ads.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/PlatformManager.h"

namespace {

constexpr float kDt = 1.f / 60.f;
// Periods of a month and more: nothing falls due however long the benchmark runs.
constexpr int kFarPeriod = 30 * 24 * 3600;

void BM_PlatformFrameNoAdDue(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Time::Reset();
    Brisk::PlatformManager::ResetInstance();
    engine::Engine engine;
    Brisk::PlatformManager& platform = Brisk::PlatformManager::Instance();
    const int entries = static_cast<int>(state.range(0));
    for (int i = 0; i < entries; ++i) {
        platform.intervalDict.emplace_back(kFarPeriod + i, "customAd,interstitialAd");
        platform.clickDict.emplace_back(5 + i, "customAd");
    }
    platform.running = true;
    const std::size_t before = kiln_bench::AllocationCount();
    for (auto _ : state) {
        engine::Time::Advance(kDt);
        platform.Update();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(kiln_bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["timed+click entries"] = 2.0 * entries;
    benchmark::DoNotOptimize(platform.time);
    Brisk::PlatformManager::ResetInstance();
}
BENCHMARK(BM_PlatformFrameNoAdDue)->Arg(2)->Arg(8);

}  // namespace
