/*
 * Checks the list of the eight hero levels in both its modes: laps per level for the drop game,
 * and hero counts with one free hero per level for main play. The fixture scripts the result of
 * the reward video, and the tests compare the rows with the state of the current factory. A tap on
 * an ad button takes effect over the following frames, so tests press, run frames and only then
 * read counts, reward keys and tips. The remaining tests cover closing, reopening and refilling
 * the list.
 */
#include <algorithm>

#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "ui/BallsInfoView.h"
#include "ui/BallsInfoWindow.h"
#include "ui/MainBottomView.h"
#include "ui/MainWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

class BallsInfoWindowTest : public SmallWindowsTest {
protected:
    // Shown tips are counted by their text, so the list starts empty for each test. Video code 0
    // stands for a watched video, which lets a tap earn its hero unless a case sets another code.
    void SetUp() override {
        SmallWindowsTest::SetUp();
        Brisk::MsgTipWindow::ClearShownTips();
        Video(0);
    }
    static void Video(int code) { Brisk::PlatformManager::Instance().mScriptedVideoCode = code; }
    static FactoryInfo& Factory() { return *FactoryDataMgr::Instance()->CurFactoryInfo(); }
    static BallsInfoWindow& Window() { return *BallsInfoWindow::Instance(); }
    // Levels count from 1 and the views from 0: level 3 is view 2. A level outside the list throws
    // in at() instead of reading past the end.
    static BallsInfoView& View(int level) { return *Window().Views().at(level - 1); }
    static int Tips(const std::string& text) {
        const auto& tips = Brisk::MsgTipWindow::ShownTips();
        return static_cast<int>(std::count(tips.begin(), tips.end(), text));
    }
    // A count of zero or less summons nothing. A failed assertion here ends only this helper; the
    // calling test goes on with the failure recorded.
    static void Summon(int level, int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_NE(Factory().OnSuccessUpSummon(level, false), nullptr);
    }
    // The model hangs as a child under mUnlock, so a row has one only when that holder is both
    // active and not empty.
    static bool HasModel(const BallsInfoView& v) {
        return v.mUnlock->activeSelf() && !v.mUnlock->transform().children().empty();
    }
    // True opens the list for main play, with hero counts and ad buttons; false opens it for the
    // drop game, with laps.
    void Open(bool mainPlay) {
        Window().OpenWin(mainPlay);
        Frames(30);
        ASSERT_TRUE(IsOpen("BallsInfoWindow"));
    }
    void CloseWithButton() {
        Window().mCloseBtn->Press();
        Frames(30);
    }
};

// The drop game counts laps per level: a level not above the highest hero shows its count and
// model even at zero laps; above it, a lock and "?"; no level offers a free hero there.
TEST_F(BallsInfoWindowTest, DeputyListShowsLapsModelsAndLocksAboveTheHighestLevel) {
    // One hero of level 3 makes 3 the highest level, so levels 4 to 8 must be locked. The five
    // laps on level 2 make one row differ from the zeros around it.
    Summon(3, 1);
    Factory().SetHeroCompletionTimes(2, 5);
    Open(false);
    ASSERT_EQ(Window().Views().size(), 8u);
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        const BallsInfoView& v = View(level);
        const bool locked = level > 3;
        EXPECT_EQ(v.mLevel, level);
        EXPECT_EQ(v.mCountTxt->text(), level == 2 ? "5" : "0");
        EXPECT_EQ(Shown(v.mLock), locked);
        EXPECT_EQ(HasModel(v), !locked);
        const double price = HeroInfo::GetUnitPrice(level, Factory().RefFactoryID());
        EXPECT_EQ(v.mPriceTxt->text(), locked ? "?" : "+" + Brisk::Util::ShortStr(price, false));
        EXPECT_FALSE(Shown(v.mBtnAd));
    }
    EXPECT_EQ(View(2).mUnlock->transform().children().front()->gameObject().layer, 5);
}

TEST_F(BallsInfoWindowTest, CountsReadNinehundredNinetyNinePlusFromAThousand) {
    // The values sit on both sides of the cap: 999 is still exact, 1000 is the first to read
    // "999+".
    for (auto [n, text] : {std::pair{0, "0"}, {999, "999"}, {1000, "999+"}, {123456, "999+"}})
        EXPECT_EQ(BallsInfoView::CountText(n), text);
}

// A thousand heroes read "999+"; the free hero then shows the exact count, uncapped.
TEST_F(BallsInfoWindowTest, TheFreeHeroShowsTheExactCountAfterTheCap) {
    Factory().DebugInfiniteHeroNum = true;
    // Tops level 2 up to exactly 1000 whatever the game began with: if 3 are there, 997 are added.
    Summon(2, 1000 - Factory().GetHeroNumByLevel(2));
    Open(true);
    BallsInfoView& v = View(2);
    EXPECT_EQ(v.mCountTxt->text(), "999+");
    ASSERT_TRUE(Shown(v.mBtnAd));
    v.mBtnAd->Press();
    Frames(30);
    EXPECT_EQ(v.mCountTxt->text(), "1001");
    EXPECT_FALSE(Shown(v.mBtnAd));
}

// One free hero per level, for a watched video only, and never spent while the factory has no
// room: neither when it is full at the tap nor when it fills while the video plays.
TEST_F(BallsInfoWindowTest, TheFreeHeroIsGivenOncePerLevelAndNeverSpentOnAFullFactory) {
    struct Case {
        const char* name;
        int level;
        int video;
        bool fullAtTap, fillsDuringVideo;
        int added;
    };
    // In this order: the factory stays full once filled.
    const Case cases[] = {
        {"unwatched", 1, 2, false, false, 0},
        {"room", 2, 0, false, false, 1},
        {"fills during the video", 3, 0, false, true, 0},
        {"full at the tap", 4, 0, true, false, 0},
    };
    // Raises the highest level to 4, so that every level used by the cases is unlocked and can
    // offer its free hero.
    for (int level = 2; level <= 4; ++level)
        Summon(level, 1);
    // Summons until the factory refuses another ad hero. It adds level 1 only, so the counts of
    // levels 3 and 4, which the filling cases compare, stay untouched.
    auto fill = [] {
        while (Factory().CanADSummonUp().mSuccess)
            Summon(1, 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Video(c.video);
        Open(true);
        BallsInfoView& v = View(c.level);
        ASSERT_TRUE(Shown(v.mBtnAd));
        if (c.fullAtTap) fill();
        const int before = Factory().GetHeroNumByLevel(c.level);
        const int tips = Tips("Check Failed!");
        // A new capture for each case, so the video count below starts from zero.
        LogCapture log;
        v.mBtnAd->Press();
        EXPECT_EQ(log.Count("ShowRewardAD CommonAD_Runner"), c.fullAtTap ? 0 : 1)
            << "no video for a full factory";
        // Must stand between the press and the frames: the video has been asked for, but its
        // reward has not been handed out yet.
        if (c.fillsDuringVideo) fill();
        Frames(30);
        EXPECT_EQ(Factory().GetHeroNumByLevel(c.level) - before, c.added);
        // The key records that the level's free hero is spent. It may be set only when a hero was
        // really added, and the button must agree with it.
        EXPECT_EQ(Factory().HeroLevel2RewardKey(c.level).Val(), c.added == 1);
        EXPECT_EQ(Shown(v.mBtnAd), c.added == 0);
        // Tips pile up over the cases, so only the difference counts: one new tip whenever the
        // full factory stopped the hero, none for the unwatched video.
        EXPECT_EQ(Tips("Check Failed!") - tips, c.fullAtTap || c.fillsDuringVideo ? 1 : 0);
        CloseWithButton();
    }
    Open(true);
    EXPECT_FALSE(Shown(View(2).mBtnAd)) << "given once";
    EXPECT_TRUE(Shown(View(1).mBtnAd)) << "an unwatched video leaves the offer";
    EXPECT_TRUE(Shown(View(4).mBtnAd)) << "a full factory leaves the offer";
}

// However the window closes, the next opening wires each ad button once: one tap, one video,
// one hero.
TEST_F(BallsInfoWindowTest, EveryWayOutLeavesOneListenerPerButton) {
    struct Way {
        const char* name;
        void (*close)();
    };
    const Way ways[] = {
        {"close button", [] { Window().mCloseBtn->Press(); }},
        {"tap outside", [] { Window().emptyClose->GetComponent<engine::Button>()->Press(); }},
        {"closed by the manager", [] { Brisk::WindowMgr::Instance().CloseWindow("BallsInfoWindow"); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The previous round spent the free hero of level 1. Without this reset the button would
        // stay hidden and the press would prove nothing.
        Factory().HeroLevel2RewardKey(1).SetVal(false);
        Open(true);
        way.close();
        Frames(30);
        ASSERT_FALSE(IsOpen("BallsInfoWindow"));
        EXPECT_TRUE(View(1).mUnlock->transform().children().empty()) << "the model went back";
        // The second opening is the one under test. A listener left over from the first would make
        // one tap ask for two videos or add two heroes.
        Open(true);
        const int before = Factory().mHeroNum();
        LogCapture log;
        View(1).mBtnAd->Press();
        Frames(30);
        EXPECT_EQ(log.Count("ShowRewardAD CommonAD_Runner"), 1);
        EXPECT_EQ(Factory().mHeroNum(), before + 1);
        CloseWithButton();
    }
}

// A list holding some entries already is filled up to eight, each with its own level.
TEST_F(BallsInfoWindowTest, AListWithSomeEntriesIsFilledUpToEight) {
    // The first opening builds all eight entries. Removing five leaves three, so the next opening
    // has to add exactly five and number the whole list again.
    Open(true);
    CloseWithButton();
    engine::Transform* list = Window().mList;
    for (int i = 0; i < 5; ++i)
        engine::GameObject::Destroy(&list->children().back()->gameObject());
    Frames(2);
    ASSERT_EQ(list->children().size(), 3u);
    Open(true);
    ASSERT_EQ(list->children().size(), 8u);
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(View(level).mLevel, level);
}

TEST_F(BallsInfoWindowTest, TheMainWindowsButtonOpensItForMainPlay) {
    MainWindow::Instance()->_mMainBottomView->btnBallsInfo->Press();
    Frames(30);
    EXPECT_TRUE(IsOpen("BallsInfoWindow"));
    EXPECT_TRUE(Shown(View(1).mBtnAd)) << "main play offers the free hero";
}

}  // namespace
}  // namespace Kiln::test
