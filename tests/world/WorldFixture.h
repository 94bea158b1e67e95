#pragma once

#include <gtest/gtest.h>

#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "fixtures/GameHarness.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"
#include "world/Hero.h"
#include "world/JumpBoard.h"
#include "world/Layout.h"

namespace Kiln::test {

/// The whole game booted headless on the shipped content, with the factory scene built.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Launch();
        game.RunUntilReady();
        ASSERT_TRUE(game.launch()->mIsIninted());
        for (int i = 0; i < 3; ++i)
            game.engine().RunFrame(GameHarness::kDt);
        ASSERT_NE(View(), nullptr);
    }

    GameViewMgr* Mgr() const { return game.launch()->gameObject().GetComponent<GameViewMgr>(); }
    Factory* View() const { return Mgr() ? Mgr()->mCurFacView : nullptr; }
    FactoryInfo* Info() const { return FactoryDataMgr::Instance()->CurFactoryInfo(); }
    void Frames(int n) { game.engine().RunFrames(n, GameHarness::kDt); }
    /// Adds `n` heroes of `level` straight through the model.
    void Summon(int n, int level = 1) {
        for (int i = 0; i < n; ++i)
            Info()->OnSuccessUpSummon(level, false);
    }

    GameHarness game;
};

}  // namespace Kiln::test
