#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// A screen of 500 drawn elements as a busy window has them: a scaled canvas on an orthographic UI
// camera, 50 rounded panels in a grid, each with a button and eight decorations; every tenth
// panel is a masked list.
struct UiScreen {
    static constexpr int kPanels = 50;
    static constexpr int kPerPanel = 10;  // the panel, its button and eight icons

    // `sortingEvery`: every so many panels carry a canvas of their own that sorts above the rest
    // (as popups do), so the layout sorts its elements by batch; 0 for none.
    explicit UiScreen(int sortingEvery = 0) : mSortingEvery(sortingEvery) {
        Log::SetEchoToStderr(false);
        Time::Reset();
        Screen::SetSize(1280, 720);
        eng = std::make_unique<Engine>();
        UiSystem::Install(*eng);
        auto* camera = GameObject::Create("UICamera")->AddComponent<Camera>();
        camera->orthographic = true;
        RectTransform* root = RectTransform::Create("Canvas");
        auto* canvas = root->gameObject().AddComponent<Canvas>();
        canvas->worldCamera = camera;
        root->gameObject().AddComponent<CanvasScaler>();
        for (int p = 0; p < kPanels; ++p)
            AddPanel(*root, p);
        UiSystem::Instance().Layout();
    }

    void AddPanel(RectTransform& root, int index) {
        RectTransform* panel = RectTransform::Create("Panel", &root.transform());
        panel->SetAnchors({0, 0}, {0, 0});
        panel->SetPivot({0, 0});
        panel->SetSizeDelta({130, 120});
        panel->SetAnchoredPosition(
            {10.f + 140.f * static_cast<float>(index % 10), 10.f + 130.f * static_cast<float>(index / 10)});
        auto* image = panel->gameObject().AddComponent<Image>();
        image->cornerRadius = 12.f;
        if (index % 10 == 0) panel->gameObject().AddComponent<RectMask>();
        if (index % 7 == 0) panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.9f;
        if (mSortingEvery > 0 && index % mSortingEvery == 0) {
            auto* sorting = panel->gameObject().AddComponent<Canvas>();
            sorting->overrideSorting = true;
            sorting->sortingOrder = 1 + index;
        }
        RectTransform* button = RectTransform::Create("Button", &panel->transform());
        button->SetSizeDelta({100, 40});
        button->gameObject().AddComponent<Image>()->cornerRadius = 8.f;
        button->gameObject().AddComponent<Button>();
        for (int i = 0; i < kPerPanel - 2; ++i) {
            RectTransform* icon = RectTransform::Create("Icon", &panel->transform());
            icon->SetAnchors({0, 1}, {0, 1});
            icon->SetSizeDelta({14, 14});
            icon->SetAnchoredPosition({10.f + 15.f * static_cast<float>(i), -10.f});
            icon->gameObject().AddComponent<Image>();
        }
    }

    std::unique_ptr<Engine> eng;
    int mSortingEvery = 0;
};

// A point over nothing but the canvas: every element is tested.
void BM_UiHitTest500(benchmark::State& state) {
    UiScreen screen;
    EventSystem& events = EventSystem::Instance();
    const Vec2 miss(1275, 715);
    for (auto _ : state)
        benchmark::DoNotOptimize(events.RaycastTop(miss));
    state.counters["elements"] = static_cast<double>(UiSystem::Instance().Elements().size());
}
BENCHMARK(BM_UiHitTest500)->Unit(benchmark::kMicrosecond);

// A point on a button near the end of the draw order.
void BM_UiHitTest500OnButton(benchmark::State& state) {
    UiScreen screen;
    EventSystem& events = EventSystem::Instance();
    const UiRect r = UiSystem::Instance().Elements()[10].rect->screenRect();
    for (auto _ : state)
        benchmark::DoNotOptimize(events.RaycastTop(r.center()));
}
BENCHMARK(BM_UiHitTest500OnButton)->Unit(benchmark::kMicrosecond);

void BM_UiLayout500(benchmark::State& state) {
    UiScreen screen;
    for (auto _ : state)
        UiSystem::Instance().Layout();
    state.counters["elements"] = static_cast<double>(UiSystem::Instance().Elements().size());
}
BENCHMARK(BM_UiLayout500)->Unit(benchmark::kMicrosecond);

// Every fifth panel sorts on a canvas of its own: the layout orders 11 batches. Counter: heap
// allocations per layout (none once the first has sized the buffers).
void BM_UiLayout500Sorted(benchmark::State& state) {
    UiScreen screen(5);
    const std::size_t allocs = kiln_bench::AllocationCount();
    for (auto _ : state)
        UiSystem::Instance().Layout();
    state.counters["allocs/layout"] =
        static_cast<double>(kiln_bench::AllocationCount() - allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiLayout500Sorted)->Unit(benchmark::kMicrosecond);

// Layout and the draw list together, as the render stage runs them each frame.
void BM_UiDrawListBuild500(benchmark::State& state) {
    UiScreen screen;
    std::size_t vertices = 0;
    for (auto _ : state)
        vertices = UiSystem::Instance().BuildDrawList().vertices.size();
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["commands"] = static_cast<double>(UiSystem::Instance().DrawList().commands.size());
}
BENCHMARK(BM_UiDrawListBuild500)->Unit(benchmark::kMicrosecond);

}  // namespace
