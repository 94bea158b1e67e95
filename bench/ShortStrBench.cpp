#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "framework/util/Util.h"

namespace {

/// Amounts spread logarithmically from 1 to 1e300, as coin balances grow over a long game.
std::vector<double> Amounts() {
    std::vector<double> amounts;
    for (int i = 0; i < 1024; ++i)
        amounts.push_back(std::pow(10.0, 300.0 * i / 1023.0) * 1.2345);
    return amounts;
}

void BM_ShortStr(benchmark::State& state) {
    const auto amounts = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = Brisk::Util::ShortStr(amounts[i++ & 1023]);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShortStr);

/// Below 1000 the amount goes through the general double text.
void BM_ShortStrSmallWithDecimals(benchmark::State& state) {
    std::vector<double> amounts;
    for (int i = 0; i < 1024; ++i)
        amounts.push_back(i * 0.977);
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = Brisk::Util::ShortStr(amounts[i++ & 1023], true);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShortStrSmallWithDecimals);

}  // namespace
