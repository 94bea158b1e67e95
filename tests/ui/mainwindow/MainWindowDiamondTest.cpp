/*
 * Switches the diamond flag on and off and forces a refresh after each change, so the bar's
 * visibility and the shortened balance are read from the window itself, not from the data just
 * set.
 */
#include "MainWindowFixture.h"
#include "data/DataMgr.h"

namespace Kiln::test {
namespace {

using MainWindowDiamondTest = MainWindowTest;

TEST_F(MainWindowDiamondTest, BalanceShowsBesideTheCoinsOnlyWhileDiamondsAreOn) {
    ASSERT_NE(Top().mDiamondBar, nullptr);
    EXPECT_FALSE(Shown(Top().mDiamondBar)) << "diamonds are off by default";
    DataMgr::Instance()->mEnableDiamond = true;
    DataMgr::Instance()->AddDiamond(1250);
    window->FixedLogicUpdate();
    EXPECT_TRUE(Shown(Top().mDiamondBar));
    EXPECT_EQ(TextOf(Top().mDiamondTxt), "1.25K");
    DataMgr::Instance()->mEnableDiamond = false;
    window->FixedLogicUpdate();
    EXPECT_FALSE(Shown(Top().mDiamondBar));
}

}  // namespace
}  // namespace Kiln::test
