// One whole headless frame (main loop, physics steps, ball logic) of factory 1 on its full
// level-8 board, with 20 balls (the table's count) and 100, 1,000 and 10,000 (the developer switch
// for unlimited heroes). The balls start spread evenly over the stairs path and run a while
// (second argument, seconds, the same at every size) so they are found in every part of the lap,
// the drop included. Counters: heap allocations per frame (ours through operator new, Bullet's
// as the engine's Bullet heap counts them) and the balls in each part of the lap when timing ended.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "../tests/fixtures/GameHarness.h"
#include "AllocationCounter.h"
#include "BenchBoards.h"
#include "app/AutoPlayer.h"
#include "data/FeatureSwitches.h"
#include "engine/path/SplineFollower.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiSystem.h"
#include "launch/Init.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"
#include "world/Hero.h"
#include "world/Layout.h"

namespace {

using Kiln::test::GameHarness;

// The loaded scene puts all but four balls near the path start; a steady board has them all over.
void SpreadOverStairs(Kiln::Factory& factory) {
    const float count = static_cast<float>(factory.mHeros.size());
    float index = 0.f;
    for (auto& [id, hero] : factory.mHeros) {
        hero->mSplineController->SetSpline(factory.mLayout->mCurvySpline);
        hero->mSplineController->SetPosition(index++ / count);
        hero->mSplineController->SetSpeed(hero->mHeroInfo->mFastSplineSpeed());
        hero->mSplineController->Apply();
        hero->mLastPosY = hero->transform().position().y;
        hero->mHeroState = Kiln::HeroState::Stair_Spline;
    }
}

void CountStates(benchmark::State& state, const Kiln::Factory& factory) {
    double pipe = 0, stairs = 0, drop = 0, lift = 0;
    for (const auto& [id, hero] : factory.mHeros) {
        switch (hero->mHeroState) {
            case Kiln::HeroState::Pipe:
                ++pipe;
                break;
            case Kiln::HeroState::Stair_Spline:
                ++stairs;
                break;
            case Kiln::HeroState::Stair_Physics:
                ++drop;
                break;
            default:
                ++lift;
                break;
        }
    }
    state.counters["pipe"] = pipe;
    state.counters["stairs"] = stairs;
    state.counters["drop"] = drop;
    state.counters["rise+return"] = lift;
}

void RunWorldFrames(benchmark::State& state, bool missionsAndAchievements) {
    engine::Log::SetEchoToStderr(false);
    {
        GameHarness game;
        if (missionsAndAchievements) game.SetFeatures(*Kiln::ParseFeatureList("mission,achievement"));
        game.Launch();
        game.RunUntilReady();
        Kiln::Factory* factory = kiln_bench::ShowFullBoard(game, static_cast<int>(state.range(0)));
        SpreadOverStairs(*factory);
        game.RunSeconds(static_cast<double>(state.range(1)));
        const std::size_t allocs = kiln_bench::AllocationCount();
        const std::size_t bulletAllocs = kiln_bench::BulletAllocationCount();
        for (auto _ : state)
            game.engine().RunFrame(GameHarness::kDt);
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] = static_cast<double>(kiln_bench::AllocationCount() - allocs) / frames;
        state.counters["bt_allocs/frame"] =
            static_cast<double>(kiln_bench::BulletAllocationCount() - bulletAllocs) / frames;
        state.SetItemsProcessed(state.iterations() * state.range(0));
        CountStates(state, *factory);
    }
    engine::Log::SetEchoToStderr(true);
}

void BM_WorldFrame(benchmark::State& state) {
    RunWorldFrames(state, false);
}
// Every size times the same 300 frames (5 s of play) after the same warm-up: the board is still
// settling after the spread, so a timed span that followed the speed would time another part of it.
constexpr int kTimedFrames = 300;
BENCHMARK(BM_WorldFrame)
    ->Args({20, 20})
    ->Args({100, 20})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame)
    ->Args({1000, 20})
    ->Args({10000, 20})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldFrame)->Args({30000, 20})->Iterations(60)->Unit(benchmark::kMillisecond);
// After three minutes the spread has drained: the stairs hold what the pipe lets through and the
// rest of a big crowd waits in the pipe, as on a board that has been playing a while.
BENCHMARK(BM_WorldFrame)
    ->Args({1000, 180})
    ->Args({10000, 180})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

// The same frames with missions and achievements on: every hit also counts for the factory's
// achievements and every coin change for the earn and spend missions.
void BM_WorldFrameMissions(benchmark::State& state) {
    RunWorldFrames(state, true);
}
BENCHMARK(BM_WorldFrameMissions)
    ->Args({1000, 20})
    ->Args({10000, 20})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

// The headless player on a fresh save for an hour of game time, as `kiln --headless --autoplay
// --seconds 3600` runs it at 1/60 s frames, with the UI laid out but not drawn, as there.
// Counter: game seconds per wall second.
void BM_Autoplay(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const double seconds = static_cast<double>(state.range(0));
    double wall = 0;
    for (auto _ : state) {
        Brisk::Init::OnBeforeSceneLoadRuntimeMethod();
        GameHarness game;
        game.Launch();
        engine::UiSystem::Install(game.engine(), false);
        engine::TrailRenderer::SetRecording(false);  // as the headless desktop sets it
        std::ostringstream out;
        kiln_app::AutoPlayer player(out);
        game.engine().AddStageHook(engine::FrameStage::Tweens, [&player] { player.Update(); });
        game.RunUntilReady();
        const auto start = std::chrono::steady_clock::now();
        game.RunSeconds(seconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(player.EarnedTotal());
    }
    engine::TrailRenderer::SetRecording(true);
    state.counters["game_s/wall_s"] = seconds * static_cast<double>(state.iterations()) / wall;
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_Autoplay)->Arg(3600)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
