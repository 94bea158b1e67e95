#include <gtest/gtest.h>

#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "fixtures/FullBoard.h"
#include "fixtures/GameHarness.h"
#include "framework/messages/EventManager.h"

namespace Kiln::test {
namespace {

// Coins per second the hits of a full board really earn at one frame time, over the estimate.
double EarnedOverEstimate(int facID, int level, float dt) {
    GameHarness game;
    game.Launch();
    game.RunUntilReady();
    ShowFullBoard(game, facID, level);
    game.RunSeconds(8.0, dt);
    double earned = 0;
    auto listener = Brisk::EventManager::AddListener<Brisk::LGEventEarnCoin>(
        [&earned, facID](const Brisk::LGEventEarnCoin& e) {
            if (e.mFactoryID == facID) earned += e.mCoin;
        });
    const double measured = 30.0;
    game.RunSeconds(measured, dt);
    Brisk::EventManager::RemoveListener(listener);
    return earned / measured / FactoryDataMgr::Instance()->FactoryOfID(facID)->IncomeBasePerSec();
}

// A player at 10 frames per second earns what one at 240 does and what the estimate promises:
// the laps and their paying hits advance in the physics step's time, not per frame.
TEST(FrameRateIncomeTest, AFullBoardEarnsTheEstimateFrom10To240FramesPerSecond) {
    struct Case {
        int facID, level;
        float dt;
    };
    const Case cases[] = {
        {1, 3, 1.f / 240.f}, {1, 3, 1.f / 60.f}, {1, 3, 1.f / 20.f},
        {1, 3, 0.1f},        {4, 5, 1.f / 60.f}, {4, 5, 0.1f},  // tilted boards
        {2, 7, 1.f / 60.f},  {2, 7, 0.1f},                      // drops under physics
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("factory " + std::to_string(c.facID) + " level " + std::to_string(c.level) +
                     " frame time " + std::to_string(c.dt));
        EXPECT_NEAR(EarnedOverEstimate(c.facID, c.level, c.dt), 1.0, 0.05);
    }
}

}  // namespace
}  // namespace Kiln::test
