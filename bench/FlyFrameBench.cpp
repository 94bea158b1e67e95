// One whole headless frame (UI laid out, not drawn) of factory 1 on its full level-8 board with 20
// balls: idle (argument 0), or with a flying reward on screen and the four fly buttons counting
// down (argument 1). The difference is what the flying rewards add to a frame. Timing starts once
// the object is in its first hover leg and covers 20 s of game time (two leg starts); the
// buttons are kept for the whole run. Counter: heap allocations per frame.
#include <benchmark/benchmark.h>

#include "../tests/fixtures/GameHarness.h"
#include "AllocationCounter.h"
#include "BenchBoards.h"
#include "engine/ui/UiSystem.h"
#include "meta/FlyMgr.h"

namespace {

using Kiln::test::GameHarness;

constexpr int kFrames = 20 * 60;

void StartFlight() {
    using Kiln::FlyRewardType;
    Kiln::DataMgr::Instance()->MaxAdBtnSecs = 1000000;
    Kiln::FlyMgr& fly = *Kiln::FlyMgr::Instance();
    fly.OpenFly();
    for (const FlyRewardType kind :
         {FlyRewardType::AddHero, FlyRewardType::Boost, FlyRewardType::Coin, FlyRewardType::Profit})
        fly.OpenFlyBtn(kind);
}

void BM_FlyFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    {
        GameHarness game;
        game.Launch();
        engine::UiSystem::Install(game.engine(), false);
        game.RunUntilReady();
        kiln_bench::ShowFullBoard(game, 20);
        game.RunSeconds(1.0);
        const bool flying = state.range(0) != 0;
        if (flying) StartFlight();
        game.RunSeconds(2.5);                            // the entry is over, the first leg under way
        Kiln::FlyMgr::Instance()->curShowFlyTime = 0.f;  // idle: no flight comes in the timed run
        const std::size_t allocs = kiln_bench::AllocationCount();
        for (auto _ : state)
            game.engine().RunFrame(GameHarness::kDt);
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] = static_cast<double>(kiln_bench::AllocationCount() - allocs) / frames;
        state.counters["flying"] = Kiln::FlyMgr::Instance()->IsShowFly() ? 1.0 : 0.0;
    }
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_FlyFrame)->Arg(0)->Arg(1)->Iterations(kFrames)->Repetitions(7)->Unit(benchmark::kMicrosecond);

}  // namespace
