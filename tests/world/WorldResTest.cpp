#include <gtest/gtest.h>

#include "../fixtures/GameHarness.h"
#include "world/WorldRes.h"

namespace Kiln {
namespace {

// The paths are cached; the cache must follow the project folder of whichever launch is running.
TEST(WorldResTest, PathsFollowTheProjectFolder) {
    test::GameHarness game;
    EXPECT_EQ(WorldResPath("Particle", "CoinFlyTxt"), "Kiln/Particle/CoinFlyTxt");
    game.Launch();
    game.launch()->mProjectShortName = "Other";
    EXPECT_EQ(WorldResPath("Particle", "CoinFlyTxt"), "Other/Particle/CoinFlyTxt");
    EXPECT_EQ(WorldResPath("FX", "FX_PinBorn"), "Other/FX/FX_PinBorn");
    game.launch()->mProjectShortName = "Kiln";
    EXPECT_EQ(WorldResPath("Particle", "CoinFlyTxt"), "Kiln/Particle/CoinFlyTxt");
    game.Stop();
    EXPECT_EQ(WorldResPath("FX", "FX_PinBorn"), "Kiln/FX/FX_PinBorn");
}

}  // namespace
}  // namespace Kiln
