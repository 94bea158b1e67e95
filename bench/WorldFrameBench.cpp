// One whole headless frame (main loop, physics steps, ball logic) of factory 1 on its full
// level-8 board, with 20, 100 and 1,000 balls (more than the table allows: the developer switch
// for unlimited heroes). The balls run a while first (second argument, seconds) to spread over the lap.
#include <benchmark/benchmark.h>

#include "../tests/fixtures/GameHarness.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"

namespace {

void ShowBoard(Kiln::test::GameHarness& game, int heroes) {
    using namespace Kiln;
    FactoryInfo* info = FactoryDataMgr::Instance()->CurFactoryInfo();
    info->DebugInfiniteHeroNum = true;
    info->mKeyLayoutLevel.SetVal(8);
    info->ResetLayout(false);
    info->mKeyLayoutPinNum.SetVal(info->mRefLayout->PinMaxNum);
    while (info->mHeroNum() < heroes)
        info->SummonHero(1);
    auto* mgr = game.launch()->gameObject().GetComponent<GameViewMgr>();
    mgr->mCurFacView->ClearData();
    mgr->mCurFacView = mgr->CreateView(info);
}

void BM_WorldFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    Kiln::test::GameHarness game;
    game.Launch();
    game.RunUntilReady();
    ShowBoard(game, static_cast<int>(state.range(0)));
    game.RunSeconds(state.range(1));
    for (auto _ : state)
        game.engine().RunFrame(Kiln::test::GameHarness::kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_WorldFrame)->Args({20, 10})->Args({100, 10})->Unit(benchmark::kMicrosecond);
// A thousand balls cannot spread on a 131-unit path: they overlap, and the pairs grow with the
// square of the count. Short warm-up, few frames.
BENCHMARK(BM_WorldFrame)->Args({1000, 1})->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
