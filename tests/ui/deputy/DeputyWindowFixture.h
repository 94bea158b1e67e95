#pragma once

#include <gtest/gtest.h>

#include <string>

#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fixtures/GameHarness.h"
#include "framework/messages/BroadcastCallBack.h"
#include "framework/messages/Send.h"
#include "ui/DeputyWindow.h"
#include "ui/MainRightView.h"
#include "ui/MainWindow.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"

namespace Kiln::test {

/// The whole game booted headless on factory 1, main window open; Enter() goes into the drop
/// game the way a player does, through the main window's ball chip.
class DeputyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Launch();
        game.RunUntilReady();
        ASSERT_TRUE(game.launch()->mIsIninted());
        Frames(3);
        ASSERT_NE(View(), nullptr);
        Brisk::Send::RegisterMsg(Brisk::SendType::SettlementIncome, mOnSettled);
    }
    void TearDown() override { Brisk::Send::UnregisterMsg(Brisk::SendType::SettlementIncome, mOnSettled); }

    void Frames(int n) { game.engine().RunFrames(n, GameHarness::kDt); }
    FactoryInfo& Info() { return *FactoryDataMgr::Instance()->CurFactoryInfo(); }
    Factory* View() {
        auto* views = game.launch()->gameObject().GetComponent<GameViewMgr>();
        return views ? views->mCurFacView : nullptr;
    }
    static bool IsOpen(const char* name) { return Brisk::WindowMgr::Instance().IsOpen(name); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static std::string TextOf(const engine::Text* t) { return t ? t->text() : "<none>"; }

    /// Adds `laps` level-1 laps, then taps the chip the main window shows for them.
    DeputyWindow& Enter(int laps) {
        Info().SetHeroCompletionTimes(1, laps);
        MainWindow* main = MainWindow::Instance();
        main->FixedLogicUpdate();
        engine::Button* chip = main->mMainRightView->btnDeputy;
        EXPECT_TRUE(Shown(chip)) << "the chip shows while laps are stored";
        chip->Press();
        Frames(1);
        DeputyWindow* window = DeputyWindow::Instance();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    /// Runs until the round is paid or `seconds` have passed; false when it never was.
    bool RunUntilSettled(double seconds) {
        const int before = mSettlements;
        for (double t = 0; t < seconds && mSettlements == before; t += GameHarness::kDt)
            Frames(1);
        return mSettlements > before;
    }

    GameHarness game;
    int mSettlements = 0;
    Brisk::BroadcastCallBack mOnSettled =
        Brisk::BroadcastCallBack::Lambda([this](const Brisk::BroadcastArgs&) { ++mSettlements; });
};

}  // namespace Kiln::test
