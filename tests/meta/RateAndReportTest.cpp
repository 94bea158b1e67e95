// The rating prompt after the tenth summon in the first factory, and the first hour's progress
// recorder with its switch on.
#include "economy/PlayTimeMgr.h"
#include "meta/RateMgr.h"
#include "meta/ReportMgr.h"
#include "ui/RateWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// The rating test plays real summons through the factory and answers the window when it opens. The
// recorder tests bring their own harness, because the report switch has to be set after Launch and
// before the game is ready. From then on a broadcast message is what makes the recorder write, and
// the play time decides the value it stores and whether it still records. That time is written
// straight into PlayTimeMgr, so an hour passes without running the game.
class RateTest : public SmallWindowsTest {};

TEST_F(RateTest, TheTenthSummonInTheFirstFactoryAsksOnceAndDecliningStillCounts) {
    FactoryInfo& fac = *FactoryDataMgr::Instance()->CurFactoryInfo();
    fac.DebugInfiniteHeroNum = true;
    int opened = 0;
    for (int summon = 1; summon <= 20; ++summon) {
        // The cost is read again for each summon, so the balance covers it even if the price
        // changes.
        CoinMgr::Instance()->AddCoin(fac.SummonTimesUpCost());
        fac.UpSummon();
        if (IsOpen("RateWindow")) {
            ++opened;
            EXPECT_TRUE(RateMgr::Instance()->mIsShowRateWindow()) << "set before the player answers";
            // Declining closes the window, so a later round that finds it open would mean a second
            // prompt.
            RateWindow::Instance()->btnNo->Press();
            Frames(30);
        }
    }
    // Twenty summons go well past the tenth, so a prompt that repeated would show up here.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(RateMgr::Instance()->mIsShowRateWindow());
}

class ReportTest : public ::testing::Test {
protected:
    void Boot() {
        game.Launch();
        game.launch()->mEnableReport = true;
        game.RunUntilReady();
        // ReportMgr exists only if the switch was on before the start went on. A failed ASSERT
        // leaves this helper, not the test that called it.
        ASSERT_TRUE(ReportMgr::HasInstance());
    }
    void SetPlaySecs(double secs) { PlayTimeMgr::Instance()->mKeyPlaySecs->SetVal(secs); }
    void Report() {
        Brisk::EventManager::Broadcast(Brisk::LGEventReportEvent(ReportMgr::ReportType_UnlockFloor));
    }

    GameHarness game;
};

TEST_F(ReportTest, EventsOfTheFirstHourAreKeptInWholeSecondsAndSurviveARestart) {
    Boot();
    SetPlaySecs(12.7);
    Report();
    // Seconds are cut, not rounded: 12.7 is kept as 12 and 3599.9 as 3599. At 3600.0 the hour is
    // over and nothing is added.
    SetPlaySecs(3599.9);
    Report();
    SetPlaySecs(3600.0);
    Report();
    game.Launch();
    // The switch does not outlast a launch, so it is set again before the recorder can be created.
    game.launch()->mEnableReport = true;
    game.RunUntilReady();
    ReportMgr& report = *ReportMgr::Instance();
    EXPECT_EQ(report.mReportEventKeys->Val(), std::vector<std::string>{"UnlockFloor"});
    EXPECT_EQ(report.GetOrCreateReport("UnlockFloor").mDatas->Val(), (std::vector<std::int32_t>{12, 3599}));
}

TEST_F(ReportTest, EveryPlayTimeStepAppendsTheCoinTotalAndTheIncome) {
    Boot();
    ReportMgr& report = *ReportMgr::Instance();
    // The start may already have recorded steps, so growth is measured from here.
    const std::size_t before = report.mHistoryCoins->Val().size();
    CoinMgr::Instance()->AddCoin(1000.5);
    Brisk::EventManager::Broadcast(Brisk::LGPlayTimeChange(20.0, 10.0));
    ASSERT_EQ(report.mHistoryCoins->Val().size(), before + 1);
    ASSERT_EQ(report.mHistoryIncomes->Val().size(), before + 1);
    // The total is stored rounded to a whole number, unlike the seconds of an event, which are
    // cut.
    EXPECT_EQ(report.mHistoryCoins->Val().back(),
              std::nearbyint(CoinMgr::Instance()->mCoinBean()->mTotalCoin()));
    SetPlaySecs(3600.0);
    Brisk::EventManager::Broadcast(Brisk::LGPlayTimeChange(3600.0, 10.0));
    EXPECT_EQ(report.mHistoryCoins->Val().size(), before + 1) << "nothing after the first hour";
}

TEST_F(ReportTest, ARecordIsFoundByItsStepAndAStepOfZeroFindsNothing) {
    Boot();
    ReportEventItem& item = ReportMgr::Instance()->GetOrCreateReport("AddHero");
    for (int secs : {5, 25, 61})
        item.AddRecordTime(secs);
    struct Case {
        float playTime;
        int step;
        int expected;
    };
    // The result is the record's place counted from 1: 25 lies in the ten seconds from 20 and is
    // second, 61 lies in the minute from 60 and is third. No record lies from 30 to 40, so that
    // gives 0, as does a step of 0 or less.
    const Case cases[] = {{20.f, 10, 2}, {0.f, 10, 1}, {60.f, 60, 3},
                          {30.f, 10, 0}, {25.f, 0, 0}, {25.f, -5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(item.Playtime2Val(c.playTime, c.step), c.expected) << c.playTime << " / " << c.step;
}

TEST(ReportSwitch, TheGameNeverCreatesTheRecorder) {
    GameHarness game;
    game.Launch();
    game.RunUntilReady();
    EXPECT_FALSE(ReportMgr::HasInstance());
    // RateMgr shows that the managers had been created by now, so the missing recorder is not just
    // a matter of time.
    EXPECT_TRUE(RateMgr::HasInstance());
}

}  // namespace
}  // namespace Kiln::test
