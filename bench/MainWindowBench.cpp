#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "fixtures/GameHarness.h"
#include "ui/MainWindow.h"

namespace {

// The main window's full refresh on a booted game showing factory 1 (board 3, 21 heroes): the state
// does not change between refreshes, so every text and flag is set to what it already holds.
void BM_MainWindowFullRefresh(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    Kiln::test::GameHarness game;
    game.Launch();
    game.RunUntilReady();
    Kiln::FactoryInfo* factory = Kiln::FactoryDataMgr::Instance()->CurFactoryInfo();
    factory->mKeyLayoutLevel.SetVal(3);
    factory->ResetLayout(true);
    for (int i = 0; i < 20; ++i)
        factory->SummonHero(1 + i % 3);
    game.RunSeconds(1.0);
    Kiln::MainWindow* window = Kiln::MainWindow::Instance();
    if (!window) {
        state.SkipWithError("no main window");
        return;
    }
    window->FixedLogicUpdate();  // first texts and factory records made
    const std::size_t before = kiln_bench::AllocationCount();
    window->FixedLogicUpdate();
    state.counters["allocs_per_refresh"] = static_cast<double>(kiln_bench::AllocationCount() - before);
    for (auto _ : state)
        window->FixedLogicUpdate();
}
BENCHMARK(BM_MainWindowFullRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
