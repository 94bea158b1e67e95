/*
 * Drives the research window in a booted game by pressing its buttons and comparing the rows with
 * the upgrade items behind them. The fixture opens the window once; tests then pick an item from
 * the manager, find the row that shows it, and change the balance to see how the row reacts. A row
 * redraws when frames run or when it is refreshed directly, so the tests choose between the two to
 * get either a current or an outdated row.
 */
#include <string>

#include "data/DataMgr.h"
#include "data/FeatureSwitches.h"
#include "economy/CoinMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScrollRectEx.h"
#include "platform/PlatformManager.h"
#include "ui/UpgradePanelProxy.h"
#include "ui/UpgradeView.h"
#include "ui/UpgradeWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

/// The game with upgrades on and the research window open on factory 1's common items.
class UpgradeWindowTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        // The upgrade feature must be on before the base SetUp launches the game, or there would
        // be no research window to open.
        mGame.SetFeatures(*ParseFeatureList("upgrade"));
        SmallWindowsTest::SetUp();
        Brisk::WindowMgr::Instance().OpenWindow("UpgradeWindow");
        Frames(30);
        window = UpgradeWindow::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window and both tabs without checking them again.
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->common, nullptr);
        ASSERT_NE(window->epic, nullptr);
    }
    // Sets the balance outright instead of adding to it. An open row does not show the change
    // until a frame runs or it is refreshed.
    static void SetCoins(double coins) { CoinMgr::Instance()->mCoinBean()->ForceSetCoin(coins); }
    static UpgradeInfo& Item(UpgradeType type, std::size_t i) {
        return *UpgradeMgr::Instance()->upgradeDic[type][i];
    }
    /// The row of the tab showing `info`, or nullptr.
    UpgradeView* RowOf(const UpgradeInfo& info) const {
        // Rows are matched by address, so the item must be the manager's own object, as Item
        // returns it, and not a copy. Both tabs are searched, including the hidden one.
        for (UpgradePanelProxy* tab : {window->common.get(), window->epic.get()})
            for (UpgradeView* view : tab->viewList)
                if (view->upgradeInfo == &info) return view;
        return nullptr;
    }
    // The placeholder keeps a missing text widget apart from an empty text, which matters where a
    // test expects an empty string.
    static std::string TextOf(const engine::Text* t) { return t ? t->text() : "<none>"; }
    static bool ShownInWindow(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

    UpgradeWindow* window = nullptr;
};

TEST_F(UpgradeWindowTest, OpensOnTheCommonTabWithOneRowPerItemOfTheFactory) {
    EXPECT_TRUE(window->common->ItemGO->activeSelf());
    EXPECT_FALSE(window->epic->ItemGO->activeSelf());
    EXPECT_EQ(window->common->infoList.size(), 2u);
    EXPECT_EQ(window->epic->infoList.size(), 3u);
    UpgradeView* research = RowOf(Item(UpgradeType::Common, 0));
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(TextOf(research->txtName), "Research");
    EXPECT_EQ(TextOf(research->txtDesc), "Research costs -3%");
    EXPECT_EQ(TextOf(research->txtLv), "LV 0");
    // At level 0 there is no gained effect to show yet; after the first level the same field reads
    // -3%, as a later test checks.
    EXPECT_EQ(TextOf(research->txtFill), "");
    // Exactly one of the two item lists is active at a time, so the switch is checked from both
    // sides.
    window->epic->btnTitle->Press();
    EXPECT_TRUE(window->epic->ItemGO->activeSelf());
    EXPECT_FALSE(window->common->ItemGO->activeSelf());
}

TEST_F(UpgradeWindowTest, ARowFollowsTheBalanceAndOffersAFreeLevelWhenItCannotBePaid) {
    UpgradeView* gold = RowOf(Item(UpgradeType::Common, 1));
    ASSERT_NE(gold, nullptr);
    SetCoins(0);
    Frames(2);
    EXPECT_TRUE(gold->trBtnUnactive->activeSelf()) << "greyed while unaffordable";
    EXPECT_TRUE(Shown(gold->btnFree));
    EXPECT_EQ(TextOf(gold->txtFreeCount), "level+1");
    SetCoins(1000);
    Frames(2);  // the coin change reaches the open window
    EXPECT_FALSE(gold->trBtnUnactive->activeSelf());
    EXPECT_FALSE(Shown(gold->btnFree));
    // The exact product is 114.4, and rounding up gives 115, so the shown price is never below the
    // real one.
    EXPECT_EQ(TextOf(gold->txtCost), "115") << "80 x 1.43, shown rounded up";
}

// The row last drew an affordable price; the coins went since. The tap asks the item again.
TEST_F(UpgradeWindowTest, ATapOnAStaleAffordablePriceBuysNothing) {
    UpgradeView* research = RowOf(Item(UpgradeType::Common, 0));
    SetCoins(1000);
    // A direct refresh marks the row as affordable without running a frame.
    research->Refresh();
    ASSERT_TRUE(research->canUpgrade);
    // No frame follows this change, so the row still believes the item can be bought when the
    // button is pressed. Running one here would redraw the row and defeat the test.
    CoinMgr::Instance()->mCoinBean()->ForceSetCoin(5);
    research->btnUpgrade->Press();
    EXPECT_EQ(Item(UpgradeType::Common, 0).Level(), 0);
    EXPECT_DOUBLE_EQ(CoinMgr::Instance()->mCoin(), 5);
    // The second purchase shows that the refused tap left the button usable.
    SetCoins(1000);
    research->btnUpgrade->Press();
    Frames(1);
    EXPECT_EQ(Item(UpgradeType::Common, 0).Level(), 1);
    EXPECT_EQ(TextOf(research->txtLv), "LV 1");
    EXPECT_EQ(TextOf(research->txtFill), "-3%");
}

TEST_F(UpgradeWindowTest, AFreeLevelNeedsTheVideoAndADoubleTapAsksOnce) {
    UpgradeView* gold = RowOf(Item(UpgradeType::Common, 1));
    SetCoins(0);
    Frames(2);
    Brisk::PlatformManager::Instance().mScriptedVideoCode = 1;  // closed early
    gold->btnFree->Press();
    Frames(3);
    EXPECT_EQ(Item(UpgradeType::Common, 1).Level(), 0) << "an unwatched video gives nothing";
    EXPECT_FALSE(gold->WaitingForVideo()) << "and frees the button";
    Brisk::PlatformManager::Instance().mScriptedVideoCode = 0;
    // The capture starts after the skipped attempt, so its count covers the double tap alone.
    LogCapture log;
    gold->btnFree->Press();
    // Both presses come before any frame runs, so the second meets a request that is still open.
    // One request and one level are expected, not two.
    gold->btnFree->Press();
    Frames(3);
    EXPECT_EQ(log.Count("ShowRewardAD upgrade_labs"), 1);
    EXPECT_EQ(Item(UpgradeType::Common, 1).Level(), 1);
}

TEST_F(UpgradeWindowTest, AFullItemShowsItsBadgeInsteadOfTheBuyButton) {
    DataMgr::Instance()->AddDiamond(1000);
    UpgradeInfo& boost = Item(UpgradeType::Epic, 0);
    // Buys levels directly on the item until it refuses. Running out of diamonds could end the
    // loop as well, so the balance above has to cover every level; the isMax and LV 6 checks
    // confirm that it did.
    while (boost.Upgrade(false)) {
    }
    // The levels were bought behind the window's back, so the tab is switched and frames are run
    // before the row is read.
    window->ChangeUpgradeType(UpgradeType::Epic);
    Frames(2);
    UpgradeView* row = RowOf(boost);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isMax);
    EXPECT_TRUE(Shown(row->imgOver));
    EXPECT_FALSE(Shown(row->btnUpgrade));
    EXPECT_FALSE(Shown(row->btnFree)) << "epic items are never offered for a video";
    EXPECT_EQ(TextOf(row->txtLv), "LV 6");
}

}  // namespace
}  // namespace Kiln::test
