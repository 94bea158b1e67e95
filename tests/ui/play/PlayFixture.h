#pragma once

#include <gtest/gtest.h>

#include <string>

#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/NullWindow.h"
#include "fixtures/GameHarness.h"
#include "ui/MainWindow.h"
#include "ui/play/ScreenPointer.h"
#include "world/InputPointerSource.h"

namespace Kiln::test {

/// The whole game booted headless on a 1280 x 720 screen with the UI system hooked into the frame,
/// so injected pointer events travel the desktop's path: input queue, event system, controls, and
/// the world's pointer (the real input, as at the window).
class PlayTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override { Boot(kWidth, kHeight); }
    /// The game on a `width` x `height` screen, ready, with the main window open.
    void Boot(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine::Input::Reset();
        engine::EventSystem::Instance().Reset();
        game.Launch();
        engine::UiSystem::Install(game.engine());
        PointerSource::SetCurrent(&mRealPointer);
        game.RunUntilReady();
        ASSERT_TRUE(game.launch()->mIsIninted());
        Frames(30);  // the loading window's fade and the first layout
        window = MainWindow::Instance();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->hasOpen);
    }
    void TearDown() override { PointerSource::SetCurrent(nullptr); }

    void Frames(int n) { game.engine().RunFrames(n, GameHarness::kDt); }
    FactoryDataMgr& Registry() { return *FactoryDataMgr::Instance(); }
    FactoryInfo& Current() { return *Registry().CurFactoryInfo(); }
    static double Coins() { return CoinMgr::Instance()->mCoin(); }
    /// Coins as the economy pays them (a reward would), into the balance shown.
    static void GiveCoins(double coins) { CoinMgr::Instance()->AddCoin(coins); }
    static std::string TextOf(const engine::Text* t) { return t ? t->text() : "<none>"; }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

    GameHarness game;
    ScreenPointer mouse{[this] { Frames(1); }};
    MainWindow* window = nullptr;

private:
    InputPointerSource mRealPointer;
};

}  // namespace Kiln::test
