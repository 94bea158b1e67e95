// Tween manager cost per frame, and heap allocations per frame in the steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr float kDt = 1.f / 60.f;

const char* const kKindNames[] = {"local move", "scale", "spin", "world move under a parent", "float"};

// Looping tweens over `count` objects, none ending, so the set stays the same. With `kind` -1 the
// everyday kinds take a fifth each: local moves, scales, spins, world moves under a parent, floats.
void StartTweens(int count, int kind, std::vector<float>& floats) {
    Transform& parent = GameObject::Create("parent")->transform();
    parent.SetLocalPosition({5, 0, 0});
    floats.assign(static_cast<std::size_t>(count), 0.f);
    for (int i = 0; i < count; ++i) {
        const int k = kind < 0 ? i % 5 : kind;
        Transform& t = GameObject::Create("o", k == 3 ? &parent : nullptr)->transform();
        const float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
        Tween tween;
        switch (k) {
            case 0:
                tween = DOLocalMove(t, {1, 2, 3}, d);
                break;
            case 1:
                tween = DOScale(t, 2.f, d);
                break;
            case 2:
                tween = DOLocalRotate(t, {0, 360, 0}, d, RotateMode::FastBeyond360);
                break;
            case 3:
                tween = DOMove(t, {0, 4, 0}, d);
                break;
            default: {
                float* f = &floats[static_cast<std::size_t>(i)];
                tween = To(
                    &t.gameObject(), [f] { return *f; }, [f](float v) { *f = v; }, 1.f, d);
                break;
            }
        }
        tween.SetEase(Ease::InOutQuad).SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Incremental);
    }
}

void RunFrames(benchmark::State& state, int kind) {
    Log::SetEchoToStderr(false);
    Time::Reset();
    Engine engine;
    std::vector<float> floats;
    StartTweens(static_cast<int>(state.range(0)), kind, floats);
    TweenManager& manager = TweenManager::Instance();
    manager.Update(kDt, kDt);  // first frame reads the start values
    const long long before = static_cast<long long>(kiln_bench::AllocationCount());
    for (auto _ : state)
        manager.Update(kDt, kDt);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(static_cast<long long>(kiln_bench::AllocationCount()) -
                            static_cast<long long>(before)) /
        frames;
    state.counters["tweens"] = manager.ActiveCount();
    benchmark::DoNotOptimize(floats.data());
}

void BM_TweenFrame(benchmark::State& state) {
    RunFrames(state, -1);
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 tweens of one kind: where the frame's time goes.
void BM_TweenFrameByKind(benchmark::State& state) {
    const auto kind = static_cast<int>(state.range(1));
    state.SetLabel(kKindNames[kind]);
    RunFrames(state, kind);
}
BENCHMARK(BM_TweenFrameByKind)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Args({10000, 3})
    ->Args({10000, 4})
    ->Unit(benchmark::kMicrosecond);

// Coin flights: short tweens that end every few frames, each completion starting the next flight
// on the same object. Records, handles and target lists are reused, so this allocates nothing.
struct Flight {
    Transform* coin = nullptr;
    int hops = 0;
    void Start() {
        const float x = (hops++ % 2) ? 0.f : 3.f;
        DOLocalMove(*coin, {x, 1.f, 0.f}, 0.05f + 0.01f * static_cast<float>(hops % 4)).OnComplete([this] {
            Start();
        });
    }
};

void BM_TweenChurn(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Time::Reset();
    Engine engine;
    std::vector<Flight> flights(static_cast<std::size_t>(state.range(0)));
    for (Flight& f : flights) {
        f.coin = &GameObject::Create("coin")->transform();
        f.Start();
    }
    TweenManager& manager = TweenManager::Instance();
    for (int i = 0; i < 30; ++i)
        manager.Update(kDt, kDt);  // let the pool reach its size
    long long hopsBefore = 0;
    for (const Flight& f : flights)
        hopsBefore += f.hops;
    const long long before = static_cast<long long>(kiln_bench::AllocationCount());
    for (auto _ : state)
        manager.Update(kDt, kDt);
    const auto frames = static_cast<double>(state.iterations());
    long long hops = -hopsBefore;
    for (const Flight& f : flights)
        hops += f.hops;
    state.counters["allocs/frame"] =
        static_cast<double>(static_cast<long long>(kiln_bench::AllocationCount()) -
                            static_cast<long long>(before)) /
        frames;
    state.counters["restarts/frame"] = static_cast<double>(hops) / frames;
}
BENCHMARK(BM_TweenChurn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
