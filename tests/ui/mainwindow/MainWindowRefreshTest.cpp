/*
 * Changes the economy model and checks what the main window makes of it: income strip, ball count,
 * upgrade, merge and unlock buttons. Most tests set the state, call FixedLogicUpdate to refresh at
 * once and compare the widgets with values computed from the same model; one lets the timer do the
 * refresh instead. The last test boots its own game, because the shared fixture runs extra frames
 * that would hide what the first one shows.
 */
#include <vector>

#include "MainWindowFixture.h"
#include "engine/ui/Image.h"
#include "framework/util/Util.h"
#include "ui/TzButton.h"

namespace Kiln::test {
namespace {

struct StripCase {
    int current;
    int lastUnlocked;
    // Factory shown in slot 0. In these cases it is two before the current one but not below 1:
    // factory 7 gives 5, while 2 and 1 both give 1.
    int firstSlotFactory;
    std::vector<bool> slotShown;
};

TEST_F(MainWindowTest, IncomeStripShowsFiveNeighboursFromTheModel) {
    // The rows share one running game and unlocks are not undone, so both the current and the last
    // unlocked factory rise from row to row.
    const StripCase cases[] = {
        {1, 1, 1, {true, false, false, false, false}},
        {2, 3, 1, {true, true, true, false, false}},
        {7, 8, 5, {true, true, true, true, false}},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE("current factory " + std::to_string(c.current));
        ShowFactory(c.current, c.lastUnlocked);
        ASSERT_EQ(Registry().CurFacID(), c.current);
        for (int j = 0; j < MainTopView::kIncomeSlots; ++j) {
            // With factory 7 current the slots stand for 5 to 9; 8 is the last one unlocked, so
            // slot 4, factory 9, is hidden.
            const int facID = c.firstSlotFactory + j;
            engine::Image* frame = Top().IncomePerSecImgList[j];
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(Shown(frame), c.slotShown[j]) << "slot " << j;
            if (!c.slotShown[j]) continue;
            FactoryInfo* factory = Registry().FactoryOfID(facID);
            EXPECT_EQ(TextOf(Top().IncomePerSecTxtList[j]),
                      Brisk::Util::ShortStr(factory->IncomePerSec(), true) + "/秒");
            // The frame's object stays active for the neighbours, since Shown passed above; only
            // its image component is switched off.
            EXPECT_EQ(frame->enabled(), facID == c.current) << "only the current factory is framed";
        }
    }
}

TEST_F(MainWindowTest, BallCountAndDeputyEntryFollowTheStoredLaps) {
    const struct {
        int laps;
        const char* text;
        // The entry is hidden at zero laps and present in both rows with laps. The text keeps the
        // exact number up to 9999 and gets a plus from 10000 on.
        bool entryShown;
    } cases[] = {{0, "球：0", false}, {9999, "球：9999", true}, {10000, "球：9999+", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Current().SetHeroCompletionTimes(1, c.laps);
        window->FixedLogicUpdate();
        EXPECT_EQ(TextOf(Right().txtHeroNum), c.text);
        EXPECT_EQ(Shown(Right().btnDeputy), c.entryShown);
    }
}

// No refresh is forced here: running frames is the only thing that can bring the new values into
// the window.
TEST_F(MainWindowTest, TheRefreshRunsOnItsHalfSecondTimer) {
    Current().SetHeroCompletionTimes(1, 42);
    Frames(40);  // two thirds of a second: one refresh at least
    EXPECT_EQ(TextOf(Right().txtHeroNum), "球：42");
    SetCoins(1234567);
    Frames(40);
    EXPECT_EQ(TextOf(Top().mCoinTxt), Brisk::Util::ShortStr(CoinMgr::Instance()->mCoin(), false));
}

TEST_F(MainWindowTest, UpgradeButtonsShowCostAdBadgeAndMax) {
    CommonBtn* pin = Bottom().cBtnPin;
    ASSERT_NE(pin, nullptr);
    ASSERT_NE(pin->goADInfo, nullptr);
    // Read before the loop and used only by the first row. The expected text below asks for the
    // cost again, because it is compared after the state of each row is set.
    const double cost = Current().mAddPinCost();
    const struct {
        const char* what;
        double coins;
        bool atMax;
        const char* costText;  // nullptr: the cost
        bool badge;
        // Being short of coins leaves the button pressable, since the badge offers a video
        // instead. At the maximum it is disabled even with 1e30 coins.
        bool interactable;
    } cases[] = {
        {"affordable", cost + 1, false, nullptr, false, true},
        {"short of coins", 0, false, nullptr, true, true},
        {"at the last pin", 1e30, true, "满级", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Adding pins cannot be taken back within this game, so the row at the maximum has to stay
        // last.
        if (c.atMax)
            while (!Current().mIsMaxPin())
                Current().OnSuccessAddPin();
        SetCoins(c.coins);
        window->FixedLogicUpdate();
        const std::string expected =
            c.costText ? c.costText : Brisk::Util::ShortStr(Current().mAddPinCost(), false);
        EXPECT_EQ(TextOf(pin->txtCost), expected);
        EXPECT_EQ(Shown(pin->goADInfo), c.badge);
        EXPECT_EQ(pin->btnMain->interactable(), c.interactable);
        EXPECT_FALSE(Shown(pin->txtSubDesc));
    }
}

TEST_F(MainWindowTest, MergeHidesWhileNothingCanMergeAndComesBack) {
    CommonBtn* merge = Bottom().cBtnMerge;
    ASSERT_NE(merge, nullptr);
    window->FixedLogicUpdate();
    // Makes sure the button is hidden because the model refuses the merge, not for want of coins.
    ASSERT_EQ(Current().CanMergeHero().mCheckStatus, CheckStatus::Fail_InvalidCondition);
    EXPECT_FALSE(Shown(merge));
    RaiseLayoutTo(2);
    Current().SummonHero(1);
    Current().SummonHero(1);  // three of level 1 with the free one
    SetCoins(0);
    window->FixedLogicUpdate();
    EXPECT_TRUE(Shown(merge));
    EXPECT_TRUE(Shown(merge->goADInfo)) << "short of coins: offered for a video";
    // Applies the merge directly, without playing a video. It uses up the level 1 heroes, so the
    // next refresh finds nothing to merge and hides the button again.
    Current().OnSuccessMergeHero();
    window->FixedLogicUpdate();
    EXPECT_FALSE(Shown(merge));
}

TEST_F(MainWindowTest, UnlockButtonOffersTheNextFactoryAtItsCost) {
    engine::Button* unlock = Bottom().mBtnUnlock;
    ASSERT_NE(unlock, nullptr);
    const double cost = Registry().UnlockCost(2);
    // One coin below the price and then exactly the price: the button shows in both states but can
    // be pressed only from the exact price on.
    SetCoins(cost - 1);
    window->FixedLogicUpdate();
    EXPECT_TRUE(Shown(unlock));
    EXPECT_FALSE(Shown(Bottom().btnNext)) << "next is replaced by unlock while factory 2 is locked";
    EXPECT_FALSE(Shown(Bottom().btnPre));
    EXPECT_FALSE(unlock->interactable());
    EXPECT_EQ(TextOf(Bottom().mTxtUnlockCost), Brisk::Util::ShortStr(cost, false));

    SetCoins(cost);
    window->FixedLogicUpdate();
    ASSERT_TRUE(unlock->interactable());
    unlock->Press();
    Frames(2);
    EXPECT_EQ(Registry().CurFacID(), 2);
    EXPECT_TRUE(Registry().FactoryOfID(2)->IsUnlock());
    EXPECT_TRUE(Shown(Bottom().btnPre));
    EXPECT_TRUE(Shown(unlock)) << "factory 3 is next to unlock";
}

}  // namespace
}  // namespace Kiln::test

namespace Kiln::test {
namespace {

// The frame the game becomes ready in is the first one drawn with the main window: on a fresh
// save it already shows the start coins, and only what they cannot buy is offered for a video.
TEST(MainWindowFirstFrameTest, AFreshSaveShowsItsStartCoinsAndNoVideoOffers) {
    GameHarness game;
    game.Launch();
    game.RunUntilReady();
    ASSERT_TRUE(game.launch()->mIsIninted());
    MainWindow* window = MainWindow::Instance();
    ASSERT_NE(window, nullptr);
    const double coins = CoinMgr::Instance()->mCoin();
    ASSERT_GT(coins, 0.0);
    EXPECT_EQ(window->_mMainTopView->mCoinTxt->text(), Brisk::Util::ShortStr(coins, false));
    MainBottomView& bottom = *window->_mMainBottomView;
    FactoryInfo& factory = *FactoryDataMgr::Instance()->CurFactoryInfo();
    const struct {
        CommonBtn* button;
        double cost;
    } buttons[] = {{bottom.cBtnPin, factory.mAddPinCost()},
                   {bottom.cBtnLayout, factory.UpLayoutCost()},
                   {bottom.cBtnRunner, factory.SummonTimesUpCost()}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->gameObject().name);
        // A price equal to the balance is still payable, so the badge is expected only when the
        // cost is strictly higher.
        EXPECT_EQ(b.button->goADInfo->activeSelf(), b.cost > coins);
    }
    EXPECT_LT(factory.mAddPinCost(), coins) << "a fresh save can buy its first board";
}

}  // namespace
}  // namespace Kiln::test
