#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/messages/Simulation.h"

namespace {

using Brisk::Simulation;
using engine::Time;

constexpr int kQueued = 10000;
constexpr int kDue = 1000;
constexpr float kFarAway = 1.0e6f;

void Reset() {
    Simulation::Clear();
    Time::Reset();
}

// Steady state: 1,000 calls come due every frame and reschedule themselves one frame ahead,
// 9,000 wait far in the future, so the queue stays at 10,000 and nothing is allocated.
void BM_SimulationTickSteadyState(benchmark::State& state) {
    Reset();
    for (int i = 0; i < kQueued - kDue; ++i)
        Simulation::ScheduleCall(kFarAway)->Action = [] {};
    for (int i = 0; i < kDue; ++i) {
        auto call = Simulation::ScheduleCall(1.f);
        Simulation::Call* self = call.get();
        call->Action = [self] { Simulation::Reschedule(*self, 1.f); };
    }
    for (auto _ : state) {
        Time::Advance(1.f);
        benchmark::DoNotOptimize(Simulation::Tick());
    }
    state.SetItemsProcessed(state.iterations() * kDue);
    Reset();
}
BENCHMARK(BM_SimulationTickSteadyState);

// One-shot calls: the queue is rebuilt (untimed) before each Tick, which runs and drops 1,000.
void BM_SimulationTickOneShot(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Reset();
        for (int i = 0; i < kQueued - kDue; ++i)
            Simulation::ScheduleCall(kFarAway)->Action = [] {};
        for (int i = 0; i < kDue; ++i)
            Simulation::ScheduleCall(0.5f + 0.0001f * float(i))->Action = [] {};
        Time::Advance(1.f);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Simulation::Tick());
    }
    state.SetItemsProcessed(state.iterations() * kDue);
    Reset();
}
BENCHMARK(BM_SimulationTickOneShot);

}  // namespace
