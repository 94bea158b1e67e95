// The earnings texts in a running world: 20 balls on factory 1's full level-8 board, every paying
// hit raising a flat or a 3D text (second argument 1). After the warm-up every text comes from
// the pool, so the texts and their character models add no objects; the counters show it.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchBoards.h"
#include "engine/scene/Scene.h"

namespace {

std::size_t SceneObjects(const engine::Transform& t) {
    std::size_t n = 1;
    for (const engine::Transform* child : t.children())
        n += SceneObjects(*child);
    return n;
}

std::size_t AllSceneObjects() {
    std::size_t n = 0;
    for (const engine::Transform* root : engine::Scene::Active()->roots())
        n += SceneObjects(*root);
    return n;
}

void BM_EarnTexts(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    Kiln::test::GameHarness game;
    game.Launch();
    game.RunUntilReady();
    Kiln::DataMgr::Instance()->mUse3DFlyTxt = state.range(1) != 0;
    Kiln::Factory* view = kiln_bench::ShowFullBoard(game, static_cast<int>(state.range(0)));
    game.RunSeconds(20.0);
    const std::size_t objects = AllSceneObjects();
    const std::size_t allocs = kiln_bench::AllocationCount();
    std::size_t texts = 0;
    for (auto _ : state) {
        game.engine().RunFrame(Kiln::test::GameHarness::kDt);
        texts += view->earnProxyList.size();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["texts/frame"] = static_cast<double>(texts) / frames;
    state.counters["allocs/frame"] = static_cast<double>(kiln_bench::AllocationCount() - allocs) / frames;
    state.counters["new_objects"] = static_cast<double>(AllSceneObjects()) - static_cast<double>(objects);
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_EarnTexts)->Args({20, 0})->Args({20, 1})->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
