// The tip button and the tip windows in a whole game with tips on: which window a tip opens, who
// gives a tip back, the gift window's free button delay and its video, the guide's way on, and a
// game with tips off that has none of it.
#include <gtest/gtest.h>

#include <cmath>

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "meta/ShopMgr.h"
#include "meta/SpinMgr.h"
#include "meta/TipMgr.h"
#include "platform/PlatformManager.h"
#include "ui/MainWindow.h"
#include "ui/TipBtnView.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGoldItemWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TipNewsWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// The tests follow a tip along its path: a producer offers it, the tip button holds it, a press
// hands it to a window, and closing gives it back. The producers' curShowCount and the tip's IsOut
// show whether that return happened.
class TipWindowsTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        // Features are read for the launch, so they are set before the base SetUp. Mission is on
        // as well because the guide test expects a mission guide.
        mGame.SetFeatures(*ParseFeatureList("tip,mission"));
        SmallWindowsTest::SetUp();
        tips().tipGift.mRandom01 = [] { return 0.f; };  // every cash gift timer offers one
    }
    TipMgr& tips() { return *TipMgr::Instance(); }
    // The main window has no tip button when tips are off, so this dereference depends on the
    // feature list set above.
    TipBtnView& button() { return *MainWindow::Instance()->mTipBtnView; }
    TipGiftInfo* Gift(TipGiftType type) { return tips().tipGift.GetGiftTip(type); }
    /// Offers a cash gift as its timer would and taps the tip button.
    TipGiftWindow& OpenCashGift() {
        // The gift is offered directly, so no test has to wait for the timer. The press then needs
        // one frame before the window counts as open.
        tips().tipGift.RandomGift();
        button().btnTip->Press();
        Frames(1);
        EXPECT_TRUE(IsOpen("TipGiftWindow"));
        return *TipGiftWindow::Instance();
    }
    static double Coins() { return CoinMgr::Instance()->mCoin(); }
    // Code 0 stands for a video watched to the end and 1 for a skipped one. The setting stays
    // until it is changed, so each case that depends on it sets its own.
    static void Video(int code) { Brisk::PlatformManager::Instance().mScriptedVideoCode = code; }
};

TEST_F(TipWindowsTest, EachKindOfTipOpensItsWindowFromTheButton) {
    struct Case {
        void (*offer)(TipMgr&);
        const char* window;
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // in Case.
    const Case cases[] = {
        {[](TipMgr& m) { m.tipGift.RandomGift(); }, "TipGiftWindow"},
        {[](TipMgr& m) { m.tipGift.RandomGold(); }, "TipGoldItemWindow"},
        {[](TipMgr& m) { m.tipGuide.RandomGuide(); }, "TipGuideWindow"},
        {[](TipMgr& m) { m.tipNews.RandomTip(); }, "TipNewsWindow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.offer(tips());
        // Fatal on purpose: without a tip on the button, the press below would open nothing and
        // the later checks would mislead.
        ASSERT_TRUE(button().isShow);
        EXPECT_TRUE(Shown(button().btnTip));
        EXPECT_NE(button().imgIcon->sprite, nullptr);
        button().btnTip->Press();
        Frames(1);
        EXPECT_FALSE(button().isShow);
        EXPECT_TRUE(IsOpen(c.window));
        Brisk::WindowMgr::Instance().CloseWindow(c.window);
        // The close gets time to finish before the next kind is offered, so the rounds do not
        // overlap.
        Frames(30);
    }
    // Every window gave its tip back on closing.
    EXPECT_EQ(tips().tipGift.curShowCount, 0);
    EXPECT_EQ(tips().tipGuide.curShowCount, 0);
    EXPECT_EQ(tips().tipNews.curShowCount, 0);
}

TEST_F(TipWindowsTest, ANewTipOnTheButtonGivesTheShownOneBack) {
    // Each offer replaces the one before it on the button. If the replaced tip were not returned,
    // the count would grow past one.
    for (int i = 0; i < 4; ++i)
        tips().tipGift.RandomGold();
    // Each replaced tip went back, so the producer keeps going instead of stopping at two.
    EXPECT_EQ(tips().tipGift.curShowCount, 1);
    // A tip of another type replaces the shown one just the same: cash goes out, the gold product
    // comes back, and their shared count stays at one.
    tips().tipGift.RandomGift();
    EXPECT_EQ(tips().tipGift.curShowCount, 1);
    EXPECT_EQ(button().tipInfo, Gift(TipGiftType::Cash));
    EXPECT_FALSE(Gift(TipGiftType::GoldProduct)->IsOut());
}

TEST_F(TipWindowsTest, TheFreeButtonWaitsTwoSecondsOnEveryOpening) {
    // The second round catches a delay that runs only once, or a free button left visible from the
    // previous opening.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        TipGiftWindow& window = OpenCashGift();
        EXPECT_FALSE(Shown(window.btnOK));
        EXPECT_TRUE(Shown(window.btnAD));
        EXPECT_TRUE(window.btnAD->interactable());
        // The two waits bracket the limit: still hidden after 1.9 seconds, visible after 2.1.
        mGame.RunSeconds(1.9);
        EXPECT_FALSE(Shown(window.btnOK));
        mGame.RunSeconds(0.2);
        EXPECT_TRUE(Shown(window.btnOK));
        window.OnCloseClick();
        Frames(30);
    }
}

TEST_F(TipWindowsTest, EachButtonPaysItsShareOrNothing) {
    struct Case {
        const char* name;
        int videoCode;
        double share;  // of the gift amount
    };
    // For a gift of 100 the balance should rise by 100 for the free button, by 1000 for a watched
    // video, and by nothing for a skipped video or a plain close.
    const Case cases[] = {{"free", 0, 1.0}, {"video", 0, 10.0}, {"skipped video", 1, 0.0}, {"close", 0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Video(c.videoCode);
        TipGiftWindow& window = OpenCashGift();
        // The amount is copied before any button is pressed, so the later comparison does not
        // depend on what the window holds after closing.
        const double reward = window.reward;
        ASSERT_GT(reward, 0.0);
        EXPECT_EQ(window.txtRewardCount->text(), Brisk::Util::ShortStr(reward));
        const std::string name = c.name;
        // The free button is hidden for the first two seconds, so only this case has to wait. The
        // wait comes before the balance is read, which keeps its earnings out of the comparison.
        if (name == "free") mGame.RunSeconds(2.1);
        // The board earns too: measured over the two frames the video answer takes.
        const double before = Coins();
        if (name == "free") {
            window.btnOK->Press();
        } else if (name == "close") {
            window.btnClose->Press();
        } else {
            window.btnAD->Press();
            window.btnAD->Press();  // the video is still running: no second request
        }
        Frames(2);
        // The margin is 1% of the gift itself, not of the share, so it also works for the cases
        // that should pay nothing.
        EXPECT_NEAR(Coins() - before, c.share * reward, 0.01 * reward);
        // Only the skipped video needs closing by hand; the other three presses are expected to
        // close the window themselves.
        if (name == "skipped video") window.OnCloseClick();
        Frames(30);
        EXPECT_FALSE(IsOpen("TipGiftWindow"));
        EXPECT_FALSE(Gift(TipGiftType::Cash)->IsOut());
    }
}

TEST_F(TipWindowsTest, AnOpenWindowSwapsToANewTipAndGivesTheOldOneBack) {
    TipNewsWindow& window = *TipNewsWindow::Instance();
    tips().tipNews.RandomTip();
    button().btnTip->Press();
    Frames(1);
    TipInfo* first = window.tipInfo;
    ASSERT_NE(first, nullptr);
    tips().tipNews.RandomTip();  // a second news item: possible once the first is off the button
    TipInfo* second = button().tipInfo;
    ASSERT_NE(second, nullptr);
    button().btnTip->Press();
    Frames(1);
    // The press with the window already open swaps its content in place. The first item must be
    // returned at that moment, not when the window finally closes.
    EXPECT_EQ(window.tipInfo, second);
    EXPECT_FALSE(first->IsOut());
    // The cast is valid because this tip came from the news producer, which deals in TipNewsInfo.
    EXPECT_EQ(window.txtNewsTitle->text(),
              engine::Localization::Translate(static_cast<TipNewsInfo*>(second)->refTipNews->Title));
    window.OnOKClick();
    Frames(30);
    EXPECT_FALSE(second->IsOut());
    EXPECT_EQ(tips().tipNews.curShowCount, 0);
}

TEST_F(TipWindowsTest, AWindowRefusesATipOfAnotherKind) {
    // The capture has to exist before the calls, since it sees only lines logged during its
    // lifetime.
    LogCapture log;
    tips().tipGuide.RandomGuide();
    TipInfo* guide = button().tipInfo;
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(TipGiftWindow::Instance()->OpenWindow(guide));
    EXPECT_FALSE(TipNewsWindow::Instance()->OpenWindow(guide));
    EXPECT_FALSE(TipGuideWindow::Instance()->OpenWindow(nullptr));
    // The gift and news windows log the same text when refusing, so the guide offered to both
    // gives two lines. The guide window has its own text and is given null, which gives one.
    EXPECT_EQ(log.Count("tipGiftInfo cant be null"), 2);
    EXPECT_EQ(log.Count("tipGuideInfo cant be null"), 1);
    EXPECT_FALSE(IsOpen("TipGiftWindow") || IsOpen("TipNewsWindow") || IsOpen("TipGuideWindow"));
}

TEST_F(TipWindowsTest, TheMissionGuideLeadsToTheMissionWindow) {
    // Created before the press so that a failed attempt to open the mission window is caught for
    // the check at the end.
    LogCapture log;
    tips().tipGuide.RandomGuide();
    button().btnTip->Press();
    Frames(1);
    TipGuideWindow& window = *TipGuideWindow::Instance();
    ASSERT_EQ(window.tipGuideInfo->GuideType(), TipGuideType::Mission);
    EXPECT_EQ(window.txtBtn->text(), engine::Localization::Translate("OK"));
    window.btnOK->Press();
    Frames(30);
    EXPECT_FALSE(IsOpen("TipGuideWindow"));
    // The mission window is another subsystem's; without it the window manager says so.
    const bool missionOpen = IsOpen("MissionWindow");
    EXPECT_TRUE(missionOpen || log.Count("open window fail window is null MissionWindow") == 1);
    EXPECT_EQ(tips().tipGuide.curShowCount, 0);
}

TEST_F(TipWindowsTest, SellingTheTreasurePaysTheWholeAmount) {
    tips().tipGift.RandomGold();
    button().btnTip->Press();
    Frames(1);
    TipGoldItemWindow& window = *TipGoldItemWindow::Instance();
    ASSERT_TRUE(IsOpen("TipGoldItemWindow"));
    const double before = Coins();
    window.btnSell->Press();
    // The balance is read straight after the press, with no frame in between, so income cannot
    // blur it and the margin only covers rounding.
    EXPECT_NEAR(Coins() - before, window.reward, 1e-9 * window.reward);
    Frames(30);
    EXPECT_FALSE(IsOpen("TipGoldItemWindow"));
    EXPECT_EQ(tips().tipGift.curShowCount, 0);
}

TEST_F(TipWindowsTest, GiftAmountsAreSecondsOfBaseIncome) {
    DataMgr& data = *DataMgr::Instance();
    // Equal bounds leave the random draw a single possible value, which makes the amounts exact.
    data.FlyCashRewardMinSeconds = data.FlyCashRewardMaxSeconds = 75.f;
    const double base = FactoryMgr::Instance().IncomeBasePerSec();
    ASSERT_GT(base, 0.0);
    // The factor is written as a float widened to double, because 0.1f and 0.1 differ by more than
    // EXPECT_DOUBLE_EQ tolerates. With a base of 2 the cash gift is about 15 and the gold product
    // 150.
    EXPECT_DOUBLE_EQ(Gift(TipGiftType::Cash)->GetRewardCount(), base * 75.0 * static_cast<double>(0.1f));
    EXPECT_DOUBLE_EQ(Gift(TipGiftType::GoldProduct)->GetRewardCount(), base * 75.0);
}

// Boots its own game instead of using the fixture, whose SetUp turns tips on.
TEST(TipsSwitchedOff, NoManagerNoButtonNoWindowNoKey) {
    GameHarness game;
    LaunchWithShippedTerms(game);
    game.RunUntilReady();
    ASSERT_TRUE(game.launch()->mIsIninted());
    // A long run gives any timer that was started by mistake the time to produce something.
    game.RunSeconds(200.0);
    EXPECT_FALSE(TipMgr::HasInstance() || SpinMgr::HasInstance() || ShopMgr::HasInstance());
    EXPECT_EQ(MainWindow::Instance()->mTipBtnView, nullptr);
    EXPECT_FALSE(Brisk::WindowMgr::Instance().IsOpen("TipGiftWindow"));
    EXPECT_FALSE(Brisk::WindowMgr::Instance().IsOpen("CoinWindow"));
    engine::SettingsStore::Instance().Flush();
    // The search matches a part anywhere in a key and respects case, so a new unrelated setting
    // whose key contains one of these words would fail here too.
    for (const auto& [key, value] : engine::SettingsStore::Instance().AllEntries())
        for (const char* part : {"Tip", "Spin", "Shop"})
            EXPECT_EQ(key.find(part), std::string::npos) << key;
}

}  // namespace
}  // namespace Kiln::test
