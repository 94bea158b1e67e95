// The tap-count gift through a whole headless game: every twentieth upgrade tap offers it, any
// ad restarts the count, an ad-free player is never asked, and claiming pays and asks for the ad.
#include "economy/FactoryMgr.h"
#include "meta/AdTriggerMgr.h"
#include "meta/NoAdMgr.h"
#include "ui/AdHintWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// Drives the live trigger manager of a running game, with a helper that stands for a run of
// upgrade taps.
class AdTriggerTest : public SmallWindowsTest {
protected:
    AdTriggerMgr& trigger() { return *AdTriggerMgr::Instance(); }
    void Taps(int n) {
        for (int i = 0; i < n; ++i)
            trigger().IncClickCount();
    }
};

TEST_F(AdTriggerTest, TheTwentiethTapOffersTheGiftAndAnyAdRestartsTheCount) {
    struct Case {
        const char* name;
        std::function<void()> between;  // after 19 taps
        bool offered;
    };
    // The cases share one game. Each makes 19 taps, lets something happen and taps once more, so
    // the gift appears only if the count was not restarted in between.
    const Case cases[] = {
        {"a twentieth tap", [] {}, true},
        {"a rewarded video", [] { Brisk::EventManager::Broadcast(Brisk::LGRVRewardUser()); }, false},
        {"an interstitial", [] { Brisk::EventManager::Broadcast(Brisk::LGInterShown()); }, false},
        {"a video request", [] { DataMgr::Instance()->ShowRewardAD("test", nullptr); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Taps(19);
        EXPECT_EQ(trigger().mClickCount, 19);
        c.between();
        Taps(1);
        EXPECT_EQ(IsOpen("AdHintWindow"), c.offered);
        EXPECT_EQ(trigger().mIsAdWinShow(), c.offered);
        // An offer puts the count back to 0; after an ad the last tap is the first of a new round.
        EXPECT_EQ(trigger().mClickCount, c.offered ? 0 : 1);
        if (c.offered) Brisk::WindowMgr::Instance().CloseWindow("AdHintWindow");
        // A case without an offer leaves a count of 1, and the next 19 taps would then reach 20
        // too early.
        trigger().ResetTrigger();
        trigger().SetAdWinShow(false);
        // Gives the closed window time to go away before the next case.
        Frames(30);
    }
}

TEST_F(AdTriggerTest, AnAdFreePlayerIsNeverOffered) {
    NoAdMgr::Instance()->NoAd();
    Taps(20);
    EXPECT_FALSE(IsOpen("AdHintWindow"));
    // The taps of an ad-free player are not even counted.
    EXPECT_EQ(trigger().mClickCount, 0);
}

TEST_F(AdTriggerTest, ClaimingPaysTenSecondsOfIncomeAndAsksForTheInterstitial) {
    Taps(20);
    ASSERT_TRUE(IsOpen("AdHintWindow"));
    AdHintWindow* window = AdHintWindow::Instance();
    ASSERT_NE(window->mBtnClaim, nullptr);
    // Worked out before the claim and compared with the window's own figure: ten times the base
    // income per second.
    const double gift = FactoryMgr::Instance().IncomeBasePerSec() * 10.0;
    EXPECT_DOUBLE_EQ(window->mRewardVal, gift);
    const double before = CoinMgr::Instance()->mCoin();
    LogCapture log;
    window->mBtnClaim->Press();
    // The difference of two large sums may lose its last digits, hence the tolerance.
    EXPECT_NEAR(CoinMgr::Instance()->mCoin() - before, gift, 1e-9);
    // The log line is how the request for the ad is seen here.
    EXPECT_EQ(log.Count("DataMgr  ShowInterstitialAD "), 1);
    EXPECT_FALSE(trigger().mIsAdWinShow());
    Frames(30);
    EXPECT_FALSE(IsOpen("AdHintWindow"));
}

}  // namespace
}  // namespace Kiln::test
