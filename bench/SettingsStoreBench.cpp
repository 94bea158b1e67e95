/*
 * Times SettingsStore::Flush on a store of 1,000 int keys, once with all of them changed since the
 * last flush and once with ten. The fixture fills and flushes a store in its own temporary folder,
 * so timing starts from keys already saved. The shared loop sets the chosen keys with the clock
 * paused and resumes it just for the flush.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// TMPDIR naming no folder falls back to /tmp rather than throwing.
fs::path TempRoot() {
    std::error_code ec;
    fs::path root = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : root;
}

// A save of 1,000 int keys in a temporary folder, removed afterwards.
class SaveOfThousandKeys {
public:
    SaveOfThousandKeys()
        : mDir(TempRoot() /
               ("kiln-bench-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()))) {
        mStore.Open(mDir / engine::SettingsStore::kSaveFileName);
        for (int i = 0; i < 1000; ++i)
            mKeys.push_back("Global_Key_" + std::to_string(i));
        // The keys start at 0 and are flushed here, so the first timed flush does not also carry
        // the initial fill.
        for (const std::string& key : mKeys)
            mStore.SetInt(key, 0);
        mStore.Flush();
    }
    ~SaveOfThousandKeys() {
        // The store closes before its folder goes. The error_code overload keeps a failed removal
        // from throwing out of the destructor, which would end the process.
        mStore.Close();
        std::error_code ec;
        fs::remove_all(mDir, ec);
    }

    engine::SettingsStore& Store() { return mStore; }
    const std::vector<std::string>& Keys() const { return mKeys; }

private:
    fs::path mDir;
    engine::SettingsStore mStore;
    std::vector<std::string> mKeys;
};

// Changes every `stride`-th key, then times the flush alone.
void FlushChanged(benchmark::State& state, std::size_t stride) {
    SaveOfThousandKeys save;
    if (!save.Store().IsOpen()) {
        state.SkipWithError("the save did not open");
        return;
    }
    std::int32_t value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The first pass writes 1 over the stored 0, the next 2, so the keys really differ from
        // the last flush.
        ++value;
        for (std::size_t i = 0; i < save.Keys().size(); i += stride)
            save.Store().SetInt(save.Keys()[i], value);
        state.ResumeTiming();
        if (!save.Store().Flush()) state.SkipWithError("flush failed");
    }
    // Exact while stride divides 1,000: a stride of 100 sets keys 0, 100, up to 900, and 1000 /
    // 100 gives 10.
    state.counters["keys"] = static_cast<double>(save.Keys().size() / stride);
}

void BM_SettingsStoreFlushAllOf1000(benchmark::State& state) {
    FlushChanged(state, 1);
}
void BM_SettingsStoreFlush10Of1000(benchmark::State& state) {
    FlushChanged(state, 100);
}

BENCHMARK(BM_SettingsStoreFlushAllOf1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsStoreFlush10Of1000)->Unit(benchmark::kMicrosecond);

}  // namespace
