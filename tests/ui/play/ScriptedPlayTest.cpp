// The main window played with a mouse that knows only screen positions: every action goes through
// the input queue and the event system, and every check reads the model and the texts on show.
#include <cstdlib>
#include <string>
#include <vector>

#include "data/DataMgr.h"
#include "engine/ui/Image.h"
#include "framework/util/Util.h"
#include "platform/PlatformManager.h"
#include "ui/CommonBtn.h"
#include "ui/MainBottomView.h"
#include "ui/MainRightView.h"
#include "ui/MainTopView.h"
#include "ui/NewFloorWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/TzButton.h"
#include "ui/WindowMgr.h"
#include "ui/play/PlayFixture.h"
#include "world/UserDrag.h"

namespace Kiln::test {
namespace {

std::string Money(double value) {
    return Brisk::Util::ShortStr(value, DataMgr::Instance()->mShowDecimal);
}

class ScriptedPlayTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // No video plays here: every rewarded request fails, so a video offer gives nothing.
        Brisk::PlatformManager::Instance().mScriptedVideoCode = Brisk::AdCode_Failed;
    }
    MainBottomView& Bottom() { return *window->_mMainBottomView; }
    std::string CoinText() { return TextOf(window->_mMainTopView->mCoinTxt); }
    static bool Badge(const CommonBtn* b) { return b->goADInfo && b->goADInfo->activeInHierarchy(); }

    /// The coin counter shows the balance of the factory on show.
    void ExpectCoinText() { EXPECT_EQ(CoinText(), Money(Coins())) << "coins " << Coins(); }
    /// The counter between two refreshes: behind the balance by at most what the board and the
    /// other factories earned meanwhile. Amounts under 1000 show in full.
    void ExpectCoinTextNear(double slack) {
        ASSERT_LT(Coins(), 1000.0);
        const double shown = std::stod(CoinText());
        EXPECT_LE(shown, Coins() + 0.5);
        EXPECT_GE(shown, Coins() - slack) << CoinText();
    }
    /// Tops the balance up to `cost` when it is short.
    void Afford(double cost) {
        if (Coins() < cost) GiveCoins(cost - Coins());
        Frames(1);
        window->Refresh();  // as the window's half-second refresh would
    }
    /// Clicks `button` paid with coins: its cost text named `cost` and the balance fell by it.
    void PayClick(CommonBtn* button, double cost) {
        ASSERT_TRUE(Shown(button));
        EXPECT_FALSE(Badge(button)) << "affordable, so no video offer";
        EXPECT_EQ(TextOf(button->txtCost), Money(cost));
        const double before = Coins();
        ASSERT_TRUE(mouse.ClickOn(button->btnMain)) << "not on top at its screen position";
        EXPECT_DOUBLE_EQ(Coins(), before - cost);
        ExpectCoinText();
    }
    /// The balance is carried over once the new factory is set up, after the window's own refresh
    /// on the switch; the counter catches up at its next half-second refresh.
    void AfterSwitch() { game.RunSeconds(0.6); }
    /// Waits out a window's open or close animation.
    void Settle() { Frames(40); }
};

TEST_F(ScriptedPlayTest, SummonsUntilTheCoinsRunOutThenOffersTheVideo) {
    CommonBtn* summon = Bottom().cBtnRunner;
    ASSERT_NE(summon, nullptr);
    ExpectCoinText();
    int clicks = 0;
    while (!Badge(summon) && clicks < 50) {
        SCOPED_TRACE(clicks);
        const int heroes = Current().mHeroNum();
        ASSERT_LT(heroes, Current().mHeroMaxNum()) << "the board filled before the coins ran out";
        PayClick(summon, Current().SummonTimesUpCost());
        EXPECT_EQ(Current().mHeroNum(), heroes + 1);
        EXPECT_EQ(TextOf(summon->txtCost), Money(Current().SummonTimesUpCost())) << "the next price";
        ++clicks;
    }
    EXPECT_GE(clicks, 2);
    EXPECT_LT(Coins(), Current().SummonTimesUpCost());
    // Short of coins the button offers a video; the video does not play here, so nothing is given.
    const int heroes = Current().mHeroNum();
    const double coins = Coins();
    ASSERT_TRUE(mouse.ClickOn(summon->btnMain));
    Frames(3);
    EXPECT_EQ(Current().mHeroNum(), heroes);
    EXPECT_DOUBLE_EQ(Coins(), coins);
}

TEST_F(ScriptedPlayTest, RaisesTheLayoutMergesAndBuysAJumpBoard) {
    MainBottomView& bottom = Bottom();
    // Three heroes of level 1; they merge once the board allows level 2.
    for (int i = 0; i < 2; ++i) {
        Afford(Current().SummonTimesUpCost());
        PayClick(bottom.cBtnRunner, Current().SummonTimesUpCost());
    }
    ASSERT_EQ(Current().GetHeroNumByLevel(1), 3);
    EXPECT_FALSE(Shown(bottom.cBtnMerge)) << "level 1 is the top of the first board";

    Afford(Current().UpLayoutCost());
    PayClick(bottom.cBtnLayout, Current().UpLayoutCost());
    EXPECT_EQ(Current().mLayoutLevel(), 2);
    EXPECT_EQ(TextOf(bottom.cBtnLayout->txtCost), Money(Current().UpLayoutCost()));

    Frames(30);  // the new board is built, its heroes placed again
    Afford(Current().MergeHeroCost());
    ASSERT_TRUE(Shown(bottom.cBtnMerge));
    PayClick(bottom.cBtnMerge, Current().MergeHeroCost());
    EXPECT_EQ(Current().mHeroNum(), 1);
    EXPECT_EQ(Current().CurMaxHeroLevel(), 2);
    // A record level shows the new-floor window over the board; its OK button closes it.
    Settle();
    NewFloorWindow* floor = NewFloorWindow::Instance();
    ASSERT_TRUE(floor && floor->hasOpen);
    ASSERT_TRUE(mouse.ClickOn(floor->btnOK));
    Settle();
    EXPECT_FALSE(floor->hasOpen);
    EXPECT_FALSE(Shown(bottom.cBtnMerge)) << "nothing left to merge";

    const int pins = Current().mCurPinNum();
    Afford(Current().mAddPinCost());
    PayClick(bottom.cBtnPin, Current().mAddPinCost());
    EXPECT_EQ(Current().mCurPinNum(), pins + 1);
    EXPECT_EQ(TextOf(bottom.cBtnPin->txtCost), Money(Current().mAddPinCost()));
}

TEST_F(ScriptedPlayTest, UnlocksTheNextFactoryAndSwitchesBackAndForth) {
    MainBottomView& bottom = Bottom();
    const double price = Registry().UnlockCost(2);
    const double kSlack = 20.0;  // coins earned in half a second on these boards, generously
    EXPECT_EQ(TextOf(bottom.mTxtUnlockCost), Money(price));
    EXPECT_FALSE(bottom.mBtnUnlock->IsInteractable()) << "the first coins do not pay for it";
    EXPECT_FALSE(Shown(bottom.btnNext));
    EXPECT_FALSE(Shown(bottom.btnPre));

    Afford(price + 500);
    ASSERT_TRUE(bottom.mBtnUnlock->IsInteractable());
    ASSERT_TRUE(mouse.ClickOn(bottom.mBtnUnlock));
    AfterSwitch();
    ASSERT_EQ(Registry().CurFacID(), 2);
    EXPECT_TRUE(Current().IsUnlock());
    EXPECT_EQ(Current().mHeroNum(), 1) << "a new factory starts with its free hero";
    EXPECT_GE(Registry().FactoryOfID(1)->mCoinBean->mCoin(), 500.0) << "paid from factory 1";
    ExpectCoinTextNear(kSlack);

    struct Step {
        const char* button;
        int factory;
    };
    const Step steps[] = {{"pre", 1}, {"next", 2}, {"pre", 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        Brisk::TzButton* button = std::string(step.button) == "pre" ? bottom.btnPre : bottom.btnNext;
        ASSERT_TRUE(mouse.ClickOn(button));
        AfterSwitch();
        EXPECT_EQ(Registry().CurFacID(), step.factory);
        ExpectCoinTextNear(kSlack);
        EXPECT_EQ(TextOf(bottom.cBtnRunner->txtCost), Money(Current().SummonTimesUpCost()));
        EXPECT_EQ(Shown(bottom.btnPre), step.factory == 2);
        EXPECT_EQ(Shown(bottom.btnNext), step.factory == 1);
    }
}

TEST_F(ScriptedPlayTest, SettingsOpenFromTheGearAndCloseWithTheirButton) {
    ASSERT_TRUE(mouse.ClickOn(window->mMainRightView->btnSetting));
    Settle();
    auto& windows = Brisk::WindowMgr::Instance();
    ASSERT_TRUE(windows.IsOpen("SettingsWindow"));
    SettingsWindow* settings = SettingsWindow::Instance();
    // The mask covers the main window: its buttons are out of reach while the settings show.
    const auto summonAt = ScreenPointer::CenterOf(Bottom().cBtnRunner->btnMain);
    ASSERT_TRUE(summonAt);
    EXPECT_FALSE(ScreenPointer::OnTop(Bottom().cBtnRunner->btnMain, *summonAt));
    ASSERT_TRUE(mouse.ClickOn(settings->mBtnClose));
    Settle();
    EXPECT_FALSE(windows.IsOpen("SettingsWindow"));
    EXPECT_TRUE(ScreenPointer::OnTop(Bottom().cBtnRunner->btnMain, *summonAt));
}

TEST_F(ScriptedPlayTest, TapsOnTheGameAreaSpeedUpAndTapsOnControlsDoNot) {
    struct Case {
        const char* where;
        engine::Vec2 point;
        bool world;
        int newHeroes;
        int newLayouts;
    };
    const auto summon = ScreenPointer::CenterOf(Bottom().cBtnRunner->btnMain);
    const auto layout = ScreenPointer::CenterOf(Bottom().cBtnLayout->btnMain);
    ASSERT_TRUE(summon && layout);
    // The layout is dearer than the coins given: its button offers a video, which does not play.
    const Case cases[] = {{"middle of the screen", {640.f, 360.f}, true, 0, 0},
                          {"left of the board", {160.f, 420.f}, true, 0, 0},
                          {"summon button", *summon, false, 1, 0},
                          {"layout button", *layout, false, 0, 0}};
    UserDrag* drag = UserDrag::Instance();
    DataMgr* data = DataMgr::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        game.RunSeconds(2.0);  // the speed-up of the case before has ended
        ASSERT_FALSE(drag->mIsAcc);
        Afford(Current().SummonTimesUpCost());
        ASSERT_LT(Coins(), Current().UpLayoutCost());
        const int heroes = Current().mHeroNum();
        const int layoutLevel = Current().mLayoutLevel();
        EXPECT_EQ(engine::EventSystem::Instance().RaycastTop(c.point) == nullptr, c.world);
        mouse.Click(c.point);
        EXPECT_EQ(drag->mIsAcc, c.world);
        // A world tap raises the tap speed to its top; it falls back over a third of a second.
        EXPECT_EQ(data->mTouchAcc > data->Touch_MaxAcc / 2, c.world) << data->mTouchAcc;
        EXPECT_EQ(Current().mHeroNum(), heroes + c.newHeroes);
        EXPECT_EQ(Current().mLayoutLevel(), layoutLevel + c.newLayouts);
    }
}

}  // namespace
}  // namespace Kiln::test
