// The ad-free state and its daily counters, on a moved clock: granting time, running out, midnight
// in both directions, the counter cache, and the main window's ad option once the day's uses are gone.
#include "framework/util/Util.h"
#include "meta/NoAdMgr.h"
#include "ui/CommonBtn.h"
#include "ui/MainBottomView.h"
#include "ui/MainWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// The manager reads the time through a hook that the fixture points at its own mNow, so tests jump
// by seconds or whole days without waiting. Granting time moves the end of the ad-free period,
// while the counters are kept per action and date and grow just while that state is on. A test on
// counters therefore calls NoAd() first. Moving mNow changes what a query answers at once, but the
// banner and the merge button follow only after the game has run some frames.
constexpr std::int64_t kDay = 24 * 3600;

class NoAdMgrTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        // Example: 1000000 is 49600 seconds into its day; taking off 49600 - 36000 = 13600 gives
        // 986400, ten hours after that day began.
        mNow = Brisk::Util::CurrentSeconds();
        // A fixed hour of the day keeps "one hour later" inside the same date.
        mNow -= mNow % kDay - 10 * 3600;
        // The hook reads the field on each call, so a test moves the clock just by changing mNow.
        noAd().mNow = [this] { return mNow; };
    }
    NoAdMgr& noAd() { return *NoAdMgr::Instance(); }

    std::int64_t mNow = 0;
};

TEST_F(NoAdMgrTest, TimedPeriodsAddUpAndANewGrantAfterTheEndCountsFromNow) {
    const std::int64_t start = mNow;
    noAd().IncNoAdForSecs(3600);
    noAd().IncNoAdForSecs(3600);
    // The second hour is added to the end of the first, not to the present time.
    EXPECT_EQ(noAd().mNoAdEndTime->Val(), start + 7200);
    EXPECT_TRUE(noAd().IsNoAd());
    // This lands exactly on the end, which already counts as over.
    mNow += 7200;
    EXPECT_FALSE(noAd().IsNoAd());
    EXPECT_EQ(noAd().LeftTimeOfNoAd(), 0.0);
    mNow += 100;
    noAd().IncNoAdForSecs(60);
    // The old end lies 100 seconds back. Had the grant been added to it, the new period would be
    // over before it began.
    EXPECT_EQ(noAd().mNoAdEndTime->Val(), mNow + 60);
}

TEST_F(NoAdMgrTest, TheBannerComesBackOnceATimedPeriodRunsOut) {
    noAd().IncNoAdForSecs(2);
    EXPECT_FALSE(noAd().mIsShowBanner());
    LogCapture log;
    mNow += 3;
    // Moving the clock is not enough: the manager notices the end while the game runs, and logs it
    // once however many frames follow.
    mGame.RunSeconds(3.0);
    EXPECT_TRUE(noAd().mIsShowBanner());
    EXPECT_EQ(log.Count("NoAdMgr: the ad-free period ended"), 1);
}

TEST_F(NoAdMgrTest, CountersBelongToTheirDateWhicheverWayTheClockMoves) {
    noAd().NoAd();
    noAd().IncLimitCount(CommonAdType::CommonAD_Merge, 3);
    const std::string today = NoAdMgr::DateText(mNow);
    // The key is built from the action's name and the date text, which is why two days never share
    // a count.
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("NoAdLimit_CommonAD_Merge_" + today), 3);
    mNow += kDay;
    EXPECT_EQ(noAd().QueryUsedCount(CommonAdType::CommonAD_Merge), 0) << "a new day starts fresh";
    noAd().IncLimitCount(CommonAdType::CommonAD_Merge, 1);
    mNow -= kDay;
    EXPECT_EQ(noAd().QueryUsedCount(CommonAdType::CommonAD_Merge), 3)
        << "back before midnight: that day's count";
    mNow += kDay;
    EXPECT_EQ(noAd().QueryUsedCount(CommonAdType::CommonAD_Merge), 1);
}

TEST_F(NoAdMgrTest, OutsideTheAdFreeStateCountersNeitherGrowNorLimit) {
    noAd().IncLimitCount(CommonAdType::CommonAD_Size, 50);
    EXPECT_EQ(noAd().QueryUsedCount(CommonAdType::CommonAD_Size), 0);
    // Even a maximum of 0, which a count of 0 already reaches, does not limit outside the ad-free
    // state.
    EXPECT_FALSE(noAd().IsLimiteForMax(CommonAdType::CommonAD_Size, 0));
}

TEST_F(NoAdMgrTest, ClearingTheCacheLosesNoCountAndKeepsHandedOutCountersAlive) {
    noAd().NoAd();
    noAd().IncLimitCount(CommonAdType::CommonAD_Runner, 2);
    const auto held = noAd().QueryLimitCfg(CommonAdType::CommonAD_Runner);
    // 21 more (action, date) pairs: the 22nd distinct counter clears the cache first.
    for (int day = 1; day <= 21; ++day) {
        // A new date makes a new counter: with the Runner one, 21 days give 22 pairs.
        mNow += kDay;
        noAd().QueryLimitCfg(CommonAdType::CommonAD_Income);
    }
    // One more than the maximum is allowed, as a counter is added after the size has been dealt
    // with.
    EXPECT_LE(noAd().mLimits.size(), NoAdMgr::kMaxCachedLimits + 1);
    EXPECT_EQ(held->Val(), 2) << "a counter held across the clear is still readable";
    mNow -= 21 * kDay;
    EXPECT_EQ(noAd().QueryUsedCount(CommonAdType::CommonAD_Runner), 2) << "reloaded from its key";
}

TEST_F(NoAdMgrTest, TheMergeButtonLosesItsAdOptionOnceTodaysUsesAreGone) {
    FactoryInfo& fac = *FactoryDataMgr::Instance()->CurFactoryInfo();
    fac.OnSuccessUpLayout();  // level-1 balls merge from the second board on
    for (int i = 0; i < 10 && fac.CheckMergeHeroNum() == 0; ++i) {
        fac.OnSuccessUpSummon(0, false);
        Frames(10);
    }
    ASSERT_GT(fac.CheckMergeHeroNum(), 0);
    // With no coins the merge cannot be paid for, so the button's state depends on the ad option
    // alone.
    CoinMgr::Instance()->mCoinBean()->ForceSetCoin(0.0);
    noAd().NoAd();
    MainWindow* main = MainWindow::Instance();
    ASSERT_NE(main, nullptr);
    CommonBtn* merge = main->_mMainBottomView->cBtnMerge;
    ASSERT_NE(merge, nullptr);
    const int limit =
        DataMgr::Instance()->CommonAD2LimitCount(static_cast<int>(CommonAdType::CommonAD_Merge));
    noAd().IncLimitCount(CommonAdType::CommonAD_Merge, limit - 1);
    // The button is refreshed by the running view, so the new count needs some frames to show.
    Frames(40);
    EXPECT_TRUE(merge->btnMain->interactable()) << "one use left";
    noAd().IncLimitCount(CommonAdType::CommonAD_Merge, 1);
    Frames(40);
    EXPECT_FALSE(merge->btnMain->interactable()) << "the day's uses are gone";
}

}  // namespace
}  // namespace Kiln::test
