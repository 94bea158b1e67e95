/*
 * Times finding a point and a full pose on a Spline in world space, for paths of 8 and 64 control
 * points. BoardPath builds the nested scene and forces the spline's table to be built, then the
 * loops query it at scattered fractions, so the figures cover the lookup and not the set-up.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/path/Spline.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::GameObject;
using engine::Spline;
using engine::Vec3;

// A board path as the factory has it: factory root -> board -> path, control points as children.
struct BoardPath {
    explicit BoardPath(int points) {
        engine::Log::SetEchoToStderr(false);
        engine::Time::Reset();
        eng = std::make_unique<engine::Engine>();
        GameObject* factory = GameObject::Create("Factory");
        factory->transform().SetEulerAngles({0, 25, 0});
        GameObject* board = GameObject::Create("Board", &factory->transform());
        board->transform().SetLocalPosition({3, 0, 1});
        GameObject* path = GameObject::Create("Path", &board->transform());
        for (int i = 0; i < points; ++i) {
            const float t = static_cast<float>(i);
            // The path sways within 2 units in x, drops 0.4 per point and is unevenly spaced in z,
            // where it can even step back: about 3.2 at point 3 but 2.5 at point 4.
            GameObject::Create("P", &path->transform())
                ->transform()
                .SetLocalPosition({std::sin(t * 0.7f) * 2.f, -0.4f * t, t * (1.f + 0.5f * std::sin(t))});
        }
        // Added after the control points exist, so the Length() call below measures the complete
        // path.
        spline = path->AddComponent<Spline>();
        benchmark::DoNotOptimize(spline->Length());  // build the table outside the timing
    }
    std::unique_ptr<engine::Engine> eng;
    Spline* spline = nullptr;
};

// Fractions in a scattered order so the search does not ride one cache line.
float NextFraction(float f) {
    // The golden ratio step spreads successive values over the range: 0, 0.618, 0.236, 0.854. With
    // f in [0, 1) the sum stays below 2, so one subtraction brings it back into range.
    f += 0.618034f;
    return f >= 1.f ? f - 1.f : f;
}

void BM_SplineEvaluateWorld(benchmark::State& state) {
    BoardPath path(static_cast<int>(state.range(0)));
    float f = 0.f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.spline->EvaluateWorld(f));
        f = NextFraction(f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SplineEvaluateWorld)->Arg(8)->Arg(64);

void BM_SplinePoseWorld(benchmark::State& state) {
    BoardPath path(static_cast<int>(state.range(0)));
    float f = 0.f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.spline->PoseWorld(f));
        f = NextFraction(f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SplinePoseWorld)->Arg(8)->Arg(64);

}  // namespace
