#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/AdSeams.h"
#include "data/BaseRefDataMgr.h"
#include "data/DataMgr.h"
#include "data/ViewSeams.h"
#include "data/refs/RefFactory.h"
#include "data/refs/RefHero.h"
#include "data/refs/RefLayout.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyTuning.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/MetaSeams.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/Send.h"
#include "ui/InstallViewSeams.h"
#include "ui/MsgTipWindow.h"
#include "ui/WindowMgr.h"
#include "world/CameraMgr.h"
#include "world/WorldSeams.h"

namespace Kiln::test {

/// The economy as the launch wires it, over the shipped tables and an empty in-memory save. Frames
/// are driven by hand: only the coin manager and the registry run, as in the launch's order.
class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The wipe must come before the loads because it also resets the table manager. A failed
        // load ends SetUp here, leaving the manager pointers null.
        ResetGlobals();
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        engine::Resources::SetProjectPrefix("Kiln");
        ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefFactory>("Kiln/Refdata/Factory"));
        ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefHero>("Kiln/Refdata/Hero"));
        ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefLayout>("Kiln/Refdata/Layout"));
        StartGame();
    }
    void TearDown() override {
        StopGame();
        ResetGlobals();
        RefFactory::ClearCache();
        RefHero::ClearCache();
        RefLayout::ClearCache();
        engine::Resources::SetProjectPrefix("");
    }

    /// A new run over the same save.
    void Restart() {
        // No wipe of the settings store here, which is what lets saved values survive. The
        // registry is destroyed and rebuilt, so take FactoryInfo references again afterwards.
        StopGame();
        StartGame();
    }

    void Frame(float dt) {
        // Advance the clock first, so that both updates below see the new frame's time.
        engine::Time::Advance(dt);
        CoinMgr::Instance()->LogicUpdate();
        mRegistry->LogicUpdate();
    }

    FactoryInfo& Factory(int facID) { return *mRegistry->FactoryOfID(facID); }
    FactoryInfo& Current() { return *mRegistry->CurFactoryInfo(); }
    double Coins() { return CoinMgr::Instance()->mCoin(); }
    void SetCoins(double coins) { CoinMgr::Instance()->mCoinBean()->ForceSetCoin(coins); }
    /// Adds heroes of `level` to the current factory without paying or checking.
    void AddHeroes(int level, int count) {
        for (int i = 0; i < count; ++i)
            Current().SummonHero(level);
    }
    std::vector<int> Levels(const FactoryInfo& factory) const {
        std::vector<int> levels;
        for (const auto& hero : factory.mHeros)
            levels.push_back(hero->mLevel());
        return levels;
    }

    engine::LogCapture mLog;
    std::unique_ptr<engine::Engine> mEngine;
    DataMgr* mData = nullptr;
    FactoryDataMgr* mRegistry = nullptr;

private:
    void StartGame() {
        mEngine = std::make_unique<engine::Engine>();
        InstallViewSeams();
        mData = DataMgr::Instance();
        mData->Init();
        CoinMgr::Create();
        mRegistry = FactoryDataMgr::Create();
        FactoryMgr& facade = FactoryMgr::Instance();
        // One registry serves all three roles of the facade, so calls through FactoryMgr and
        // through mRegistry reach the same factories.
        facade.RegIncome(mRegistry);
        facade.RegFactory(mRegistry);
        facade.RegHero(mRegistry);
        CoinMgr::Instance()->EnableFacCoin(mRegistry);
    }
    void StopGame() {
        // Heroes follow the data manager's profit notices, so they go first.
        FactoryDataMgr::DestroyInstance();
        CoinMgr::DestroyInstance();
        FactoryMgr::DestroyInstance();
        mRegistry = nullptr;
        mEngine.reset();
        DataMgr::ResetInstance();
        CameraMgr::ResetInstance();
        mData = nullptr;
    }
    static void ResetGlobals() {
        engine::Time::Reset();
        engine::SettingsStore::Instance().DeleteAll();
        Brisk::EventManager::Clear();
        Brisk::Send::DestroyInstance();
        Brisk::WindowMgr::DestroyInstance();
        // Tests compare the whole list of shown tips, so none may be left over from an earlier
        // test.
        Brisk::MsgTipWindow::ClearShownTips();
        MetaSeams::Reset();
        ViewSeams::Reset();
        WorldSeams::Reset();
        AdSeams::Reset();
        // Tests may change the tuning in place; assigning a fresh value brings the defaults back.
        EconomyTuning::Current() = EconomyTuning{};
        BaseRefDataMgr::ResetState();
    }
};

}  // namespace Kiln::test
