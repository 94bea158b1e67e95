#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/io/WebRequest.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "fixtures/GameHarness.h"
#include "fixtures/StalledPort.h"
#include "framework/ui/ScrollRectEx.h"
#include "platform/LogView.h"

namespace {

// A booted game's frame, with (1) or without (0) a configuration download stalled on a server
// that accepts and never answers: the wait happens on the network thread, not in the frame.
void BM_GameFrameWhileRequestStalls(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    Kiln::test::GameHarness game;
    game.Launch();
    game.RunUntilReady();
    game.RunSeconds(1.0);
    Kiln::test::StalledPort stalled;
    engine::WebRequest::Settings().totalTimeoutSeconds = 3600.0;
    std::optional<engine::WebRequest> request;
    if (state.range(0)) request = engine::WebRequest::Get(stalled.Url("/KilnBalls/com.kilngames.kiln.json"));
    for (auto _ : state)
        game.engine().RunFrame(Kiln::test::GameHarness::kDt);
    state.counters["in_flight"] = static_cast<double>(engine::WebRequest::InFlight());
    engine::WebRequest::Settings() = {};
}
BENCHMARK(BM_GameFrameWhileRequestStalls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The on-screen log over 10,000 lines on a booted game, scrolled by 60 canvas units a frame from top
// to bottom and round again (1), or standing still (0, the frame without the list's work).
void BM_LogViewScroll10000(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    Kiln::test::GameHarness game;
    game.Launch();
    engine::Screen::SetSize(720, 1280);
    engine::UiSystem::Install(game.engine());
    game.RunUntilReady();
    Brisk::PlatformManager& platform = Brisk::PlatformManager::Instance();
    for (int i = 0; i < 10000; ++i)
        platform.logList.push_back("[04:00:00]:line " + std::to_string(i) + " of the captured log\nat Frame");
    platform.openLogView();
    Brisk::LogView* view = platform.logGo ? platform.logGo->GetComponent<Brisk::LogView>() : nullptr;
    if (!view || !view->scroll || !view->scroll->mContent) {
        state.SkipWithError("no log view");
        return;
    }
    engine::RectTransform& content = *view->scroll->mContent;
    const float end = content.rect().height();
    const float speed = state.range(0) ? 60.f : 0.f;
    auto step = [&] {
        engine::Vec2 p = content.anchoredPosition();
        p.y = p.y + speed > end ? 0.f : p.y + speed;
        content.SetAnchoredPosition(p);
        game.engine().RunFrame(Kiln::test::GameHarness::kDt);
    };
    for (int i = 0; i < 200; ++i)
        step();  // cells made and the text glyphs cached
    const std::size_t before = kiln_bench::AllocationCount();
    for (auto _ : state)
        step();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(kiln_bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["live_cells"] = static_cast<double>(view->scroll->mItemList.size());
    state.counters["made_cells"] =
        static_cast<double>(view->scroll->mItemList.size() + view->scroll->mUnUsedQueue.size());
}
BENCHMARK(BM_LogViewScroll10000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
