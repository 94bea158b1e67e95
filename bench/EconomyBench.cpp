/*
 * Times the economy's income sum, summoning and merging without a scene or a window. Each
 * benchmark builds its own Economy, which empties the settings store, loads the three tables,
 * creates the managers and raises the current factory to layout level 8; its destructor takes all
 * of this down again. The managers are process-wide singletons, so only one Economy may exist at a
 * time.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/BaseRefDataMgr.h"
#include "data/DataMgr.h"
#include "data/refs/RefFactory.h"
#include "data/refs/RefHero.h"
#include "data/refs/RefLayout.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "framework/messages/EventManager.h"

namespace {

/// The economy over the shipped tables and an in-memory save, as the launch wires it.
class Economy {
public:
    Economy() {
        engine::Log::SetEchoToStderr(false);
        engine::SettingsStore::Instance().DeleteAll();
        // From bench/EconomyBench.cpp, two parent_path steps lead to the directory above bench,
        // where assets is looked up.
        engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
        engine::Resources::SetProjectPrefix("Kiln");
        Kiln::BaseRefDataMgr::LoadNow<Kiln::RefFactory>("Kiln/Refdata/Factory");
        Kiln::BaseRefDataMgr::LoadNow<Kiln::RefHero>("Kiln/Refdata/Hero");
        Kiln::BaseRefDataMgr::LoadNow<Kiln::RefLayout>("Kiln/Refdata/Layout");
        Kiln::DataMgr::Instance()->Init();
        Kiln::CoinMgr::Create();
        mRegistry = Kiln::FactoryDataMgr::Create();
        Kiln::CoinMgr::Instance()->EnableFacCoin(mRegistry);
        // The largest board: 20 heroes, 40 jump boards.
        Current().mKeyLayoutLevel.SetVal(8);
        Current().ResetLayout(false);
        Current().mKeyLayoutPinNum.SetVal(39);
    }
    // The managers go first, while the engine is still there; the table caches and settings are
    // emptied last, so the next benchmark loads afresh.
    ~Economy() {
        Kiln::FactoryDataMgr::DestroyInstance();
        Kiln::CoinMgr::DestroyInstance();
        mEngine.reset();
        Kiln::DataMgr::ResetInstance();
        Brisk::EventManager::Clear();
        Kiln::RefFactory::ClearCache();
        Kiln::RefHero::ClearCache();
        Kiln::RefLayout::ClearCache();
        engine::SettingsStore::Instance().DeleteAll();
    }
    Kiln::FactoryInfo& Current() { return *mRegistry->CurFactoryInfo(); }
    // Takes whichever hero is at the back of mHeros, so the list must not be empty.
    void RemoveLastHero() { Current().DeleteHero(Current().mHeros.back().get()); }

    std::unique_ptr<engine::Engine> mEngine = std::make_unique<engine::Engine>();
    Kiln::FactoryDataMgr* mRegistry = nullptr;
};

void BM_IncomePerSec20Heroes(benchmark::State& state) {
    Economy economy;
    // Asks for 4 x 3 + 4 x 2 = 20 heroes; the check stops earlier if the factory already held
    // some.
    for (int level = 1; level <= 8; ++level)
        for (int i = 0; i < (level <= 4 ? 3 : 2); ++i)
            if (economy.Current().mHeroNum() < 20) economy.Current().SummonHero(level);
    for (auto _ : state)
        benchmark::DoNotOptimize(economy.Current().IncomePerSec());
    state.counters["heroes"] = economy.Current().mHeroNum();
}
BENCHMARK(BM_IncomePerSec20Heroes);

void BM_Summon(benchmark::State& state) {
    Economy economy;
    economy.Current().DebugInfiniteHeroNum = true;
    for (auto _ : state) {
        // Refilled on every pass so that the price never stops a summon; this call is timed too.
        economy.Current().mCoinBean->ForceSetCoin(1e12);
        economy.Current().UpSummon();
        state.PauseTiming();
        economy.RemoveLastHero();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Summon);

void BM_Merge(benchmark::State& state) {
    Economy economy;
    economy.Current().SummonHero(5);  // so no merge sets a new top level (that opens a window)
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 3; ++i)
            economy.Current().SummonHero(2);
        economy.Current().mCoinBean->ForceSetCoin(1e15);
        state.ResumeTiming();
        economy.Current().MergeHero();
        state.PauseTiming();
        // Three heroes are added per pass; if the merge leaves one in their place, removing it
        // restores the count.
        economy.RemoveLastHero();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Merge);

}  // namespace
