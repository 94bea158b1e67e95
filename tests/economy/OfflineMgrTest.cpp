/*
 * Checks what the player gets for time spent away, by writing a past or future last-seen time and
 * then resuming the game. A resume compares that stored time with the clock, raises the seconds
 * away, stamps the current time and schedules the credit for one game-second later. Wall-clock
 * time decides how long the absence was, while game time decides when the payment arrives, so the
 * tests drive the two separately. Payments land in a fake income source, and the offer is read
 * back from the window history and the window's last values.
 */
#include "economy/OfflineMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/DataMgrFixture.h"
#include "economy/OfflineIncome.h"
#include "engine/core/Log.h"
#include "framework/messages/Simulation.h"
#include "framework/util/Util.h"
#include "ui/OfflineWindow.h"

namespace Kiln::test {
namespace {

// Keeps a list of payments rather than a sum, so a credit of zero (one entry) can be told from no
// credit at all (empty list).
class FakeIncome : public IOfflineIncome {
public:
    double IncomeBasePerSec() override { return mIncome; }
    void AddCoin(double coin) override { mPaid.push_back(coin); }
    double mIncome = 100.0;
    std::vector<double> mPaid;
};

class OfflineMgrTest : public DataMgrFixture {
protected:
    void SetUp() override {
        DataMgrFixture::SetUp();
        // The income source is in place before the manager exists. TearDown goes the other way
        // round and destroys the manager before the source is withdrawn.
        IOfflineIncome::SetInstance(&mIncome);
        OfflineWindow::ClearLast();
        mOffline = OfflineMgr::Create();
    }
    void TearDown() override {
        OfflineMgr::DestroyInstance();
        IOfflineIncome::SetInstance(nullptr);
        OfflineWindow::ClearLast();
        DataMgrFixture::TearDown();
    }

    /// The wall clock ticks in whole seconds: start right after a tick so that a test's few
    /// reads of it all fall in the same second.
    static std::int64_t FreshSecond() {
        // Spins while the fraction of the current second is above 0.8, so about 0.2 s or more is
        // left for the reads that follow. At 12.85 it waits for 13.0; at 12.3 it returns at once.
        while (Brisk::Util::CurrentSecondsOfDouble() - static_cast<double>(Brisk::Util::CurrentSeconds()) >
               0.8) {
        }
        return Brisk::Util::CurrentSeconds();
    }
    /// Comes back after `secs` seconds away (negative: the clock was set back).
    std::int64_t ResumeAfter(std::int64_t secs) {
        const std::int64_t now = FreshSecond();
        // A negative `secs` puts the stored time in the future: -120 stores now + 120.
        mOffline->mKeyLastTimes->SetVal(now - secs);
        mOffline->OnPause(false);
        return now;
    }
    /// Game time passes; scheduled calls run.
    void GameSeconds(float seconds) {
        // The clock moves first, so that the tick finds the calls that have become due.
        engine::Time::Advance(seconds);
        Brisk::Simulation::Tick();
    }

    FakeIncome mIncome;
    OfflineMgr* mOffline = nullptr;
};

TEST_F(OfflineMgrTest, CreditsATenthOfUpToFiveMinutesAndOffersLongAbsences) {
    struct Case {
        const char* name;
        std::int64_t away;
        double income;
        std::vector<double> paid;
        std::int64_t windowSecs;  // 0: no window
    };
    // The credit is a tenth of the income over at most 300 s: 61 s at 100 per second gives 610,
    // and 7200 s gives 300 * 100 * 0.1 = 3000. The offer needs more than 60 s.
    const Case cases[] = {
        {"30 s", 30, 100, {300}, 0},
        {"exactly the minimum: no window", 60, 100, {600}, 0},
        {"past the minimum", 61, 100, {610}, 61},
        {"two hours are cut to five minutes", 7200, 100, {3000}, 300},
        {"no income: a zero credit and no offer", 120, 0, {0}, 0},
        {"clock set back: nothing at all", -120, 100, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager serves all the cases, so windows, payments and listeners from the previous
        // case are dropped here.
        Brisk::WindowMgr::DestroyInstance();
        OfflineWindow::ClearLast();
        mIncome.mIncome = c.income;
        mIncome.mPaid.clear();
        std::vector<std::int64_t> raised;
        mOffline->OnOfflineSeconds.DisconnectAll();
        mOffline->OnOfflineSeconds.Connect([&](std::int64_t s) { raised.push_back(s); });

        const std::int64_t now = ResumeAfter(c.away);
        EXPECT_EQ(mOffline->mKeyLastTimes->Val(), now);
        // The event carries the uncut time: 7200 for two hours, although the window shows 300. A
        // clock set back raises 0.
        EXPECT_EQ(raised, std::vector<std::int64_t>{c.away > 0 ? c.away : 0});
        GameSeconds(0.5f);
        EXPECT_TRUE(mIncome.mPaid.empty());  // paid one game-second after the resume
        GameSeconds(0.5f);

        ASSERT_EQ(mIncome.mPaid.size(), c.paid.size());
        for (std::size_t i = 0; i < c.paid.size(); ++i)
            EXPECT_NEAR(mIncome.mPaid[i], c.paid[i], 1e-4);
        const auto& asked = Brisk::WindowMgr::Instance().OpenHistory();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "OfflineWindow"), c.windowSecs > 0 ? 1 : 0);
        EXPECT_EQ(OfflineWindow::LastSeconds(), c.windowSecs);
        if (c.windowSecs > 0) {
            // The window offers the full income, not the tenth: 61 s at 100 per second is 6100.
            EXPECT_DOUBLE_EQ(OfflineWindow::LastReward(), c.income * static_cast<double>(c.windowSecs));
        }
    }
}

TEST_F(OfflineMgrTest, PauseAndResumeMoveTheStoredTime) {
    engine::LogCapture log;
    mOffline->OnPause(false);  // nothing recorded yet: first start
    EXPECT_EQ(mOffline->mKeyLastTimes->Val(), 0);
    EXPECT_FALSE(log.Contains("passTime"));

    const std::int64_t now = FreshSecond();
    mOffline->OnPause(true);
    EXPECT_EQ(Brisk::LocalSave::GetLong("Global_LastTime"), now);

    // A second resume without a pause in between counts only the time since the first.
    ResumeAfter(100);
    EXPECT_TRUE(log.Contains("passTime 100"));
    mOffline->OnPause(false);
    EXPECT_TRUE(log.Contains("passTime 0"));
    GameSeconds(1.f);
    EXPECT_EQ(mIncome.mPaid.size(), 1u);
}

TEST_F(OfflineMgrTest, SavesBeforeTheFirstResumeKeepTheTimeAway) {
    engine::LogCapture log;
    const std::int64_t now = FreshSecond();
    mOffline->mKeyLastTimes->SetVal(now - 300);
    DataMgr::Instance()->SaveData();  // start-up saves before the clock resumes
    EXPECT_EQ(mOffline->mKeyLastTimes->Val(), now - 300);
    mOffline->OnPause(false);
    EXPECT_TRUE(log.Contains("passTime 300"));
    DataMgr::Instance()->SaveData();  // once running, every save stamps the time
    EXPECT_EQ(mOffline->mKeyLastTimes->Val(), now);
}

TEST_F(OfflineMgrTest, ClockSetBackIsReportedAndPaysNothing) {
    engine::LogCapture log;
    ResumeAfter(-3600);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "clock set back by 3600 s"));
    EXPECT_TRUE(log.Contains("passTime 0"));
    GameSeconds(2.f);
    EXPECT_TRUE(mIncome.mPaid.empty());
}

TEST_F(OfflineMgrTest, WithoutAnEconomyTheCreditIsSkippedWithAnError) {
    // Withdrawn after SetUp installed it, so the resume itself works and the scheduled credit
    // finds nobody to pay.
    IOfflineIncome::SetInstance(nullptr);
    engine::LogCapture log;
    ResumeAfter(120);
    GameSeconds(1.f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no income source"));
    EXPECT_TRUE(Brisk::WindowMgr::Instance().OpenHistory().empty());
}

}  // namespace
}  // namespace Kiln::test
