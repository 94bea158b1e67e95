// The main window's fly buttons with the real flying-reward manager: a declined offer shows its
// button with the seconds left, and the button goes when its fifteen seconds are over.
#include "meta/FlyMgr.h"
#include "ui/FlyRewardWindow.h"
#include "ui/LeftTimeBtn.h"
#include "ui/MainRightView.h"
#include "ui/mainwindow/MainWindowFixture.h"

namespace Kiln::test {
namespace {

using MainWindowFlyBtnsTest = MainWindowTest;

TEST_F(MainWindowFlyBtnsTest, ADeclinedOfferShowsItsButtonForFifteenSeconds) {
    struct Case {
        FlyRewardType type;
        LeftTimeBtn* MainRightView::*button;
    };
    const Case cases[] = {
        {FlyRewardType::Coin, &MainRightView::btnCoins},
        {FlyRewardType::Boost, &MainRightView::btnBoost},
        {FlyRewardType::AddHero, &MainRightView::btnAddHero},
        {FlyRewardType::Profit, &MainRightView::btnProfit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FlyRewardTypeName(c.type));
        ASSERT_TRUE(FlyMgr::Instance()->IsFlyTypeEnable(c.type));
        LeftTimeBtn* button = Right().*c.button;
        EXPECT_FALSE(Shown(button));
        MetaSeams::OpenFlyRewardWindow(static_cast<int>(c.type));
        FlyRewardWindow::Instance()->btnClose->Press();
        EXPECT_TRUE(Shown(button));
        EXPECT_EQ(TextOf(button->txtLeftTime), "00:15");
        game.RunSeconds(5.5);
        EXPECT_EQ(TextOf(button->txtLeftTime), "00:09");
        game.RunSeconds(9.6);
        EXPECT_FALSE(Shown(button));
    }
}

}  // namespace
}  // namespace Kiln::test
