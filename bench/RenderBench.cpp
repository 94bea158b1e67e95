// Renderer costs: building a frame on the CPU (always), and, when a display opens (run under
// xvfb-run), GL submission and whole frames at 1280 x 720 with the SDL window.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/DemoScene.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/window/Desktop.h"

namespace {

using namespace engine;

constexpr int kBoards = 200;
constexpr int kUiQuads = 500;

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The benchmark scene: N balls on a path over the boards, effects and a screen of UI quads.
struct BenchScene {
    explicit BenchScene(int balls) {
        Log::SetEchoToStderr(false);
        Time::Reset();
        eng = std::make_unique<Engine>();
        demo = BuildDemoScene({.boards = kBoards, .balls = balls, .effects = true});
        FillDemoUi(ui, Screen::width(), Screen::height(), kUiQuads);
        eng->RunFrames(2, 1.f / 60.f);  // components started, trails recording
    }
    std::unique_ptr<Engine> eng;
    DemoScene demo;
    UiDrawList ui;
};

void SetImpostors(const benchmark::State& state, int argIndex) {
    RenderSettings::Current().sphereImpostors = state.range(argIndex) != 0;
}

// CPU side of a frame: walk the scene, batch, fill the instance and strip buffers.
void BM_RenderQueueBuild(benchmark::State& state) {
    SetImpostors(state, 1);
    BenchScene scene(static_cast<int>(state.range(0)));
    RenderQueue queue;
    for (auto _ : state)
        benchmark::DoNotOptimize(&queue.Build(scene.eng->scene(), 1280, 720, &scene.ui));
    const RenderFrame& f = queue.frame();
    state.counters["draw_calls"] = f.DrawCallCount();
    state.counters["instances"] = static_cast<double>(f.instances.size() + f.billboards.size());
    RenderSettings::Current() = {};
}
BENCHMARK(BM_RenderQueueBuild)
    ->ArgNames({"balls", "impostors"})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMicrosecond);

// One desktop for the whole program: opening windows is slow and Mesa keeps memory per context.
Desktop* SharedDesktop() {
    static std::unique_ptr<Desktop> desktop = [] {
        Log::SetEchoToStderr(false);
        return CreateDesktop({.window = {.width = 1280, .height = 720, .vsync = false}, .headless = false});
    }();
    return desktop->IsHeadless() ? nullptr : desktop.get();
}

// CPU time of GlRenderer::Render: the frame build plus every GL call, without waiting for pixels.
void BM_GlSubmit(benchmark::State& state) {
    Desktop* desktop = SharedDesktop();
    if (!desktop) return state.SkipWithError("no display (run under xvfb-run)");
    SetImpostors(state, 1);
    BenchScene scene(static_cast<int>(state.range(0)));
    desktop->renderer().SetUiDrawList(&scene.ui);
    for (auto _ : state) {
        desktop->Draw(scene.eng->scene());
        state.PauseTiming();
        glFinish();  // the rasteriser's work is not submission
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = desktop->renderer().LastStats().drawCalls;
    desktop->renderer().SetUiDrawList(nullptr);
    RenderSettings::Current() = {};
}
BENCHMARK(BM_GlSubmit)
    ->ArgNames({"balls", "impostors"})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

// Whole frames as the player gets them: update, draw, show. Real time, since the work is in
// Mesa's threads.
void BM_GlFrame(benchmark::State& state) {
    Desktop* desktop = SharedDesktop();
    if (!desktop) return state.SkipWithError("no display (run under xvfb-run)");
    SetImpostors(state, 1);
    BenchScene scene(static_cast<int>(state.range(0)));
    desktop->renderer().SetUiDrawList(&scene.ui);
    for (auto _ : state) {
        scene.eng->RunFrame(1.f / 60.f);
        desktop->Draw(scene.eng->scene());
        desktop->window().SwapBuffers();
    }
    const RenderStats& stats = desktop->renderer().LastStats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
    desktop->renderer().SetUiDrawList(nullptr);
    RenderSettings::Current() = {};
}
BENCHMARK(BM_GlFrame)
    ->ArgNames({"balls", "impostors"})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
