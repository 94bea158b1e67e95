/*
 * Boots the game before each test, waits until it is ready, and gives derived tests short ways to
 * change the economy and read the window back. SetCoins and RaiseLayoutTo change the model without
 * refreshing the window, so a test calls FixedLogicUpdate or runs frames before it reads text or
 * visibility. SetUp asserts that the window and its three views exist, and the accessors that
 * return references rely on that.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fixtures/GameHarness.h"
#include "ui/CommonBtn.h"
#include "ui/MainBottomView.h"
#include "ui/MainRightView.h"
#include "ui/MainTopView.h"
#include "ui/MainWindow.h"
#include "ui/TopBuffView.h"

namespace Kiln::test {

/// The whole game booted headless with the main window open on factory 1.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Launch();
        game.RunUntilReady();
        ASSERT_TRUE(game.launch()->mIsIninted());
        Frames(3);
        window = MainWindow::Instance();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->hasOpen);
        ASSERT_NE(window->_mMainTopView, nullptr);
        ASSERT_NE(window->_mMainBottomView, nullptr);
        ASSERT_NE(window->mMainRightView, nullptr);
    }

    void Frames(int n) { game.engine().RunFrames(n, GameHarness::kDt); }
    FactoryDataMgr& Registry() { return *FactoryDataMgr::Instance(); }
    FactoryInfo& Current() { return *Registry().CurFactoryInfo(); }
    void SetCoins(double coins) { CoinMgr::Instance()->mCoinBean()->ForceSetCoin(coins); }
    MainTopView& Top() { return *window->_mMainTopView; }
    MainBottomView& Bottom() { return *window->_mMainBottomView; }
    MainRightView& Right() { return *window->mMainRightView; }
    // A null pointer reads as hidden, so a test expecting something hidden has to assert
    // separately that it exists.
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static std::string TextOf(const engine::Text* t) { return t ? t->text() : "<none>"; }
    /// A larger board: heroes of level 1 may merge from layout level 2 on.
    void RaiseLayoutTo(int level) {
        Current().mKeyLayoutLevel.SetVal(level);
        Current().ResetLayout(true);
    }
    /// Unlocks factories 1..last and shows `current`.
    void ShowFactory(int current, int lastUnlocked) {
        for (int id = 2; id <= lastUnlocked; ++id)
            Registry().DebugUnlock(id);
        // Walks forward only: a target at or below the factory already on show changes nothing, so
        // several calls within one test need rising targets.
        while (Registry().CurFacID() < current)
            Registry().NextFactor(true);
        window->FixedLogicUpdate();
    }

    GameHarness game;
    MainWindow* window = nullptr;
};

}  // namespace Kiln::test
