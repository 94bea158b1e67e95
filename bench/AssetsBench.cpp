/*
 * Times two ways of getting the same ten-object tree into a scene and out again. One benchmark
 * copies a parsed template, destroys the copy and ends the scene's frame; the other takes a copy
 * from the object pool and recycles it. Both build an engine and parse the JSON before their loop,
 * so neither start-up nor parsing is in the timings.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/pool/ObjectPool.h"

namespace {

// A hero-sized tree: a root, three children, two grandchildren each, audio on the root.
constexpr const char* kTree = R"({
  "name": "Ball",
  "components": [ { "type": "AudioSource", "clip": "hit", "clipLength": 0.2 } ],
  "children": [
    { "name": "A", "children": [ { "name": "A1" }, { "name": "A2" } ] },
    { "name": "B", "children": [ { "name": "B1" }, { "name": "B2" } ] },
    { "name": "C", "children": [ { "name": "C1" }, { "name": "C2" } ] }
  ]
})";

engine::Template ParseTree() {
    std::string error;
    return *engine::ParseTemplate(kTree, "Ball", error);
}

// EndFrame is inside the timed loop, so the scene's end-of-frame work counts as part of each
// copy's cost.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine;
    const engine::Template tree = ParseTree();
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(&tree);
        benchmark::DoNotOptimize(copy);
        engine::GameObject::Destroy(copy);
        engine.scene().EndFrame();
    }
}
BENCHMARK(BM_InstantiateAndDestroy);

void BM_PoolGetRecycle(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine;
    const engine::Template tree = ParseTree();
    Brisk::ObjectPool& pool = Brisk::ObjectPool::Instance();
    pool.Init();
    pool.RegTemplate(&tree);
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    for (auto _ : state) {
        engine::GameObject* ball = pool.Get("Hero/Ball", &parent->transform(), true);
        benchmark::DoNotOptimize(ball);
        pool.Recycle(ball, true);
    }
    // Runs before the locals go out of scope, so the engine and the registered template still
    // exist here.
    Brisk::ObjectPool::DestroyInstance();
}
BENCHMARK(BM_PoolGetRecycle);

}  // namespace
