// The offline earnings window in a whole headless game: what opens it, what each button pays, the
// interstitial after a dismissal once the rating prompt was shown, and the video button that waits
// for its answer.
#include <cmath>
#include <limits>
#include <string>

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/OfflineIncome.h"
#include "engine/ui/Text.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/messages/Send.h"
#include "framework/util/Util.h"
#include "meta/RateMgr.h"
#include "platform/PlatformManager.h"
#include "ui/MsgTipWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

/// A base income the test chooses; everything else of the economy stays real.
class ScriptedIncome : public IOfflineIncome {
public:
    // Feeds the offer's size: the window multiplies this rate by the seconds away, so 9.1 over 300
    // seconds offers 2730.
    double IncomeBasePerSec() override { return mIncome; }
    void AddCoin(double) override {}
    double mIncome = 0.0;
};

// Opens the offline window on a running game, with either the game's real income or a scripted one
// behind it.
class OfflineWindowTest : public SmallWindowsTest {
protected:
    // The scripted income is a member of the fixture and dies with it, so the real one goes back
    // in before the game is torn down.
    void TearDown() override {
        if (mScripted) IOfflineIncome::SetInstance(mReal);
        SmallWindowsTest::TearDown();
    }
    // Can be called repeatedly in one test. Only the first call saves the real income; a later one
    // would otherwise save the scripted object as the real one, and TearDown would put back the
    // wrong pointer.
    void ScriptIncome(double income) {
        if (!mScripted) mReal = IOfflineIncome::Instance();
        mScripted = true;
        mIncome.mIncome = income;
        IOfflineIncome::SetInstance(&mIncome);
    }
    // For offers that must open. The income is the real one unless ScriptIncome ran before, so the
    // tests compare payments with the window's own reward and not with a fixed number.
    OfflineWindow& Open(std::int64_t secs = 300) {
        OfflineWindow::OpenWindow(secs);
        EXPECT_TRUE(IsOpen("OfflineWindow"));
        return *OfflineWindow::Instance();
    }
    static double Coins() { return CoinMgr::Instance()->mCoin(); }
    // Sets the answer the next video gives: 0 counts as watched and pays, 1 as skipped and pays
    // nothing.
    static void Video(int code) { Brisk::PlatformManager::Instance().mScriptedVideoCode = code; }

    ScriptedIncome mIncome;
    IOfflineIncome* mReal = nullptr;
    bool mScripted = false;
};

TEST_F(OfflineWindowTest, OpensOnlyForAPositiveFiniteOffer) {
    struct Case {
        const char* what;
        std::int64_t secs;
        double income;
        bool opens;
    };
    // The two negative factors would multiply to a positive 2730, so that row shows that the sign
    // of the product alone does not decide. Infinity and NaN cover an income that cannot be shown
    // or paid.
    const Case cases[] = {
        {"five minutes", 300, 9.1, true},
        {"no seconds", 0, 9.1, false},
        {"seconds from a clock set back", -300, 9.1, false},
        {"negative seconds against a negative income", -300, -9.1, false},
        {"no income", 300, 0.0, false},
        {"an income out of range", 300, std::numeric_limits<double>::infinity(), false},
        {"an income that is not a number", 300, std::nan(""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptIncome(c.income);
        // Without this, the seconds of an earlier case that opened would still be there when a
        // refused case expects 0.
        OfflineWindow::ClearLast();
        OfflineWindow::OpenWindow(c.secs);
        Frames(1);
        EXPECT_EQ(IsOpen("OfflineWindow"), c.opens);
        EXPECT_EQ(OfflineWindow::LastSeconds(), c.opens ? c.secs : 0);
        if (!c.opens) continue;
        OfflineWindow& window = *OfflineWindow::Instance();
        EXPECT_DOUBLE_EQ(window.reward, c.income * static_cast<double>(c.secs));
        EXPECT_EQ(window.txtCount->text(), Brisk::Util::ShortStr(window.reward, false));
        EXPECT_EQ(window.txtCost->text(), "50");
        // The window is closed and given its frames to go, so that the next case starts with none
        // open.
        Brisk::WindowMgr::Instance().CloseWindow("OfflineWindow");
        Frames(30);
    }
}

// Each case taps one button of a freshly opened window and lets the answer of a video arrive.
TEST_F(OfflineWindowTest, EachButtonPaysItsMultipleOrNothing) {
    // The payment is given as a multiple of the offer, and the balance of diamonds is checked
    // before and after, so a button that pays without charging, or charges without paying, fails
    // its row.
    struct Case {
        const char* what;
        double diamonds;
        int video;
        const char* button;
        double paidTimes;
        bool staysOpen;
        double diamondsAfter;
        bool shortTip;
    };
    // The price is 50: a balance of 70 leaves 20, while 49 is one short, keeps the window open and
    // brings up the tip.
    const Case cases[] = {
        {"no thanks", 0, 0, "btnClose", 0, false, 0, false},
        {"x2 watched", 0, 0, "btnAD", 2, false, 0, false},
        {"x2 skipped", 0, 1, "btnAD", 0, true, 0, false},
        {"x3 for fifty diamonds", 70, 0, "btnDiamond", 3, false, 20, false},
        {"x3 with too few diamonds", 49, 0, "btnDiamond", 0, true, 49, true},
    };
    // The diamond button is hidden while this is off, and the loop asserts that it shows.
    DataMgr::Instance()->mEnableDiamond = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets an exact balance through a difference: going from 20 to 49 adds 29.
        DataMgr::Instance()->AddDiamond(c.diamonds - DataMgr::Instance()->mDiamond());
        Brisk::MsgTipWindow::ClearShownTips();
        Video(c.video);
        OfflineWindow& window = Open();
        ASSERT_TRUE(Shown(window.btnDiamond));
        const std::string name = c.button;
        engine::Button* button = name == "btnClose" ? window.btnClose
                                 : name == "btnAD"  ? window.btnAD
                                                    : window.btnDiamond;
        // Read before the tap, since most of the taps close the window.
        const double offer = window.reward;
        const double before = Coins();
        button->Press();
        Frames(2);
        // The heroes go on earning meanwhile: a few frames are far below one offer.
        EXPECT_NEAR(Coins() - before, c.paidTimes * offer, 0.05 * offer);
        EXPECT_EQ(IsOpen("OfflineWindow"), c.staysOpen);
        EXPECT_DOUBLE_EQ(DataMgr::Instance()->mDiamond(), c.diamondsAfter);
        const auto& tips = Brisk::MsgTipWindow::ShownTips();
        EXPECT_EQ(std::count(tips.begin(), tips.end(), "Not much diamonds"), c.shortTip ? 1 : 0);
        // A skipped video or a short balance leaves the window up, so it is closed here before the
        // next case opens its own.
        if (c.staysOpen) Brisk::WindowMgr::Instance().CloseWindow("OfflineWindow");
        Frames(30);
    }
}

TEST_F(OfflineWindowTest, TheDiamondButtonShowsOnlyWithDiamondsOn) {
    // Going back to off after on catches a button that stays shown from the opening before.
    for (const bool enabled : {false, true, false}) {
        SCOPED_TRACE(enabled);
        DataMgr::Instance()->mEnableDiamond = enabled;
        OfflineWindow& window = Open();
        EXPECT_EQ(Shown(window.btnDiamond), enabled);
        Brisk::WindowMgr::Instance().CloseWindow("OfflineWindow");
        Frames(30);
    }
}

TEST_F(OfflineWindowTest, DismissingAsksForAnInterstitialOnceTheRatingPromptWasShown) {
    for (const bool rated : {false, true}) {
        SCOPED_TRACE(rated);
        RateMgr::Instance()->mKeyIsShowRateWindow->SetVal(rated);
        OfflineWindow& window = Open();
        // Starts after the window is open, so the count covers the tap on the close button.
        LogCapture log;
        window.btnClose->Press();
        EXPECT_EQ(log.Count("DataMgr  ShowInterstitialAD "), rated ? 1 : 0);
        Frames(30);
    }
}

TEST_F(OfflineWindowTest, TheVideoButtonWaitsForTheAnswer) {
    for (const int code : {0, 1}) {
        SCOPED_TRACE(code);
        Video(code);
        OfflineWindow& window = Open();
        const double offer = window.reward;
        const double before = Coins();
        window.btnAD->Press();
        EXPECT_FALSE(window.btnAD->interactable());
        // If this second tap asked for another video, a watched one would pay four times the offer
        // and miss the check for two.
        window.btnAD->Press();  // the video is still running
        Frames(2);
        EXPECT_NEAR(Coins() - before, code == 0 ? 2 * offer : 0.0, 0.05 * offer);
        EXPECT_TRUE(window.btnAD->interactable());
        // After a skip the window stays and the button works again. The balance is still compared
        // with the one from before the first tap, so the total must be two offers: nothing for the
        // skip and two for the watched video.
        if (code != 0) {
            EXPECT_TRUE(IsOpen("OfflineWindow"));
            Video(0);
            window.btnAD->Press();  // asking again after a skip is fine
            Frames(2);
            EXPECT_NEAR(Coins() - before, 2 * offer, 0.05 * offer);
        }
        EXPECT_FALSE(IsOpen("OfflineWindow"));
        Frames(30);
    }
}

TEST_F(OfflineWindowTest, CollectingSendsTheCoinFeedback) {
    int flights = 0;
    auto onCoins = Brisk::BroadcastCallBack::Lambda(
        [&](const Brisk::BroadcastArgs& args) { flights += std::any_cast<int>(args.at(2)) == 20 ? 1 : 0; });
    Brisk::Send::RegisterMsg(Brisk::SendType::ShowFlyCoin, onCoins);
    Video(0);
    Open().btnAD->Press();
    Frames(2);
    // The callback refers to a local counter, so it is unregistered before the test ends.
    Brisk::Send::UnregisterMsg(Brisk::SendType::ShowFlyCoin, onCoins);
    EXPECT_EQ(flights, 1);
}

}  // namespace
}  // namespace Kiln::test

namespace Kiln::test {
namespace {

// Runs the game twice over one save file. The first run creates the save, the last-seen time in it
// is then moved back, and the second run has to find the gap and open the window by itself.
TEST(OfflineWindowAtStart, AFewMinutesAwayOpenTheWindowOnTheNextStart) {
    GameHarness game;
    LaunchWithShippedTerms(game);
    game.RunUntilReady();
    game.Stop();
    // Five minutes away: the clock of the last pause set back in the save.
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    // The game is stopped first, so its save can be opened and edited here. Flush and Close come
    // before the next launch, which reads the changed time.
    store.Open(game.SaveFile());
    Brisk::LongCfgKey("Global_LastTime", 0).SetVal(Brisk::Util::CurrentSeconds() - 300);
    store.Flush();
    store.Close();

    // Clears the seconds of an earlier offer, so the checks below can only pass on what this
    // launch offers.
    OfflineWindow::ClearLast();
    LaunchWithShippedTerms(game);
    game.RunUntilReady();
    game.RunSeconds(1.5);
    EXPECT_TRUE(Brisk::WindowMgr::Instance().IsOpen("OfflineWindow"));
    EXPECT_GE(OfflineWindow::LastSeconds(), 300);
    // The real clock keeps running between the edit and the second start, so up to two extra
    // seconds are allowed.
    EXPECT_LE(OfflineWindow::LastSeconds(), 302);
}

}  // namespace
}  // namespace Kiln::test
