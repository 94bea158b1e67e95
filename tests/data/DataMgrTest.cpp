/*
 * Pins how DataMgr behaves over time and across restarts: play time, speed boost, tapping, saving,
 * status, the profit buff, ads, settings and ids. Most tests act through DataMgr, advance
 * hand-made frames where time matters, and then compare its values with the stored keys and the
 * messages sent. Restart is how they show that a value was really saved, or that start-up reads
 * what a test wrote to the store. The profit buff is the exception to simulated time, as its end
 * is a wall-clock second, so its checks allow some slack. Listeners capture local variables and
 * are removed before those go out of scope.
 */
#include "data/DataMgr.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/DataMgrFixture.h"
#include "engine/core/Log.h"
#include "framework/keys/LocalSave.h"
#include "framework/observable/Observer.h"
#include "framework/util/Util.h"

namespace Kiln::test {
namespace {

using Brisk::LocalSave;
using Brisk::SendType;

using DataMgrTest = DataMgrFixture;

TEST_F(DataMgrTest, PlayTimeGrowsInWholeSecondsOncePerFrame) {
    struct Case {
        const char* name;
        float dt;
        int frames;
        double expected;
    };
    // Time collects until it is more than one second, then a frame takes one second off and keeps
    // the rest. With half seconds the total first passes 1 at the third frame (1.5) and leaves
    // 0.5, so the steps fall on frames 3, 5 and 7. A frame of 2.5 s still counts one second and
    // leaves 1.5 for the next.
    const Case cases[] = {
        {"exactly one second is not past the step", 0.25f, 4, 0},
        {"just past it", 0.25f, 5, 1},
        {"half seconds", 0.5f, 7, 3},
        {"a long frame takes one step only", 2.5f, 1, 1},
        {"then the rest, one per frame", 2.5f, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored seconds have to go before the restart, or the new DataMgr would carry on from
        // the previous case's count.
        engine::SettingsStore::Instance().DeleteAll();
        Restart();
        for (int i = 0; i < c.frames; ++i)
            Frame(c.dt);
        EXPECT_EQ(mData->mKeyPlaySeconds->Val(), c.expected);
        EXPECT_EQ(LocalSave::GetDouble("Global_PlaySeconds"), c.expected);
    }
}

TEST_F(DataMgrTest, BoostRunsItsTimeAndRestartsWhenOpenedAgain) {
    auto& boostMsgs = RecordBoolMsg(SendType::SpeedBoostOpen);
    mData->OpenBoost();
    EXPECT_FLOAT_EQ(mData->GetBoostSpeedMul(), 2.f);
    Run(30.f, 0.5f);
    EXPECT_FLOAT_EQ(mData->GetBoostTime(), 30.f);

    // Opening again with 30 s left sets the time back to the full 60 s; it does not add to give
    // 90.
    mData->OpenBoost();
    EXPECT_FLOAT_EQ(mData->GetBoostTime(), mData->mRealMaxBoostTime);
    // Stops one frame short of the end, so the next frame shows that the boost closes exactly at
    // 60 s. Once closed, the time reads as the full length again, ready for the next opening.
    Run(59.5f, 0.5f);
    EXPECT_TRUE(mData->BoostOpen);
    Frame(0.5f);
    EXPECT_FALSE(mData->BoostOpen);
    EXPECT_FLOAT_EQ(mData->GetBoostSpeedMul(), 1.f);
    EXPECT_FLOAT_EQ(mData->GetBoostTime(), 60.f);
    // The second opening is announced too, although the boost was already running.
    EXPECT_EQ(boostMsgs, (std::vector<bool>{true, true, false}));

    // Lengthens the maximum from 60 to 90 s, which the next opening uses.
    mData->ResetMaxBoostTimeByAdd(30.f);
    mData->OpenBoost();
    EXPECT_FLOAT_EQ(mData->GetBoostTime(), 90.f);
}

TEST_F(DataMgrTest, TapSpeedFollowsItsCurve) {
    struct Case {
        const char* name;
        int openWindows;
        float tapEvery;  // 0: one tap at the start
        float seconds;
        float expectedSpeed;
    };
    // The second row follows from the first: 0.1 s after the peak the speed has dropped by 5 *
    // 0.1, from 1.83 to 1.33. The remaining 0.33 is gone well before the third row's full second.
    // The last two rows sit on either side of the window limit.
    const Case cases[] = {
        {"one tap peaks after a third of a second", 0, 0.f, 1.f / 3.f, 1.83f},
        {"then falls back at 5 per second", 0, 0.f, 1.f / 3.f + 0.1f, 1.33f},
        {"and rests at 1", 0, 0.f, 1.f, 1.f},
        {"steady tapping is capped at the maximum", 0, 0.1f, 2.f, 2.f},
        {"three windows do not block taps", 3, 0.f, 1.f / 3.f, 1.83f},
        {"four windows block taps", 4, 0.1f, 2.f, 1.f},
    };
    // Steps of a millisecond keep the error of adding up frames within the 0.01 tolerance.
    const float dt = 0.001f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Restart leaves the window manager alone, so windows opened for an earlier case would
        // still count against this one.
        Brisk::WindowMgr::DestroyInstance();
        for (int w = 0; w < c.openWindows; ++w)
            Brisk::WindowMgr::Instance().mOpenWinNames.push_back("Window" + std::to_string(w));
        const int frames = static_cast<int>(c.seconds / dt + 0.5f);
        // Tapping every 0.1 s means every 100 frames. INT_MAX stands for no further taps, since no
        // frame number here is a multiple of it.
        const int tapFrames = c.tapEvery > 0.f ? static_cast<int>(c.tapEvery / dt + 0.5f) : INT_MAX;
        mData->AddTouchAcc();
        for (int i = 1; i <= frames; ++i) {
            Frame(dt);
            if (i % tapFrames == 0) mData->AddTouchAcc();
        }
        EXPECT_NEAR(mData->mTouchSpeed, c.expectedSpeed, 0.01f);
        // The camera follows the tap speed: speed 1 gives scale 1, and the maximum of 2 gives 1 *
        // 0.1 / 2 + 1 = 1.05.
        EXPECT_FLOAT_EQ(CameraMgr::Instance()->SceneScale(), (mData->mTouchSpeed - 1.f) * 0.1f / 2.f + 1.f);
    }
}

TEST_F(DataMgrTest, SixtySecondsOfPlayFlushTheSaveToDisk) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("kiln_datamgr_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(engine::SettingsStore::Instance().Open(dir / "save.db"));
    LocalSave::SetInt("Probe", 7);
    // Reads through a second store opened on the same file, so it sees what was flushed and not
    // what the live store holds in memory.
    auto onDisk = [&] {
        engine::SettingsStore reader;
        reader.Open(dir / "save.db");
        return reader.GetInt("Probe", 0);
    };
    engine::LogCapture log;

    // Half a second short of the minute nothing is written; the single frame after it completes
    // the 60 s and triggers the flush.
    Run(59.5f, 0.5f);
    EXPECT_EQ(onDisk(), 0);
    Frame(0.5f);
    EXPECT_EQ(onDisk(), 7);
    EXPECT_TRUE(log.Contains("DataMgr SaveData"));

    LocalSave::SetInt("Probe", 8);
    // The save event writes at once, without waiting for another minute to pass.
    Brisk::EventManager::Broadcast(Brisk::LGEventGameSave());
    EXPECT_EQ(onDisk(), 8);

    // The store is a singleton, so it has to let go of the file before the folder is deleted.
    engine::SettingsStore::Instance().Close();
    std::filesystem::remove_all(dir);
}

TEST_F(DataMgrTest, StatusFollowsTheFirstMainStatusSharingABit) {
    struct Case {
        GameSubStatus sub;
        GameMainStatus main;
    };
    // Several sub statuses share one main status: Continue counts as Running, and both endings
    // count as End.
    const Case cases[] = {
        {GameSubStatus::Idle, GameMainStatus::Idle},       {GameSubStatus::Ready, GameMainStatus::Ready},
        {GameSubStatus::Running, GameMainStatus::Running}, {GameSubStatus::Continue, GameMainStatus::Running},
        {GameSubStatus::Pause, GameMainStatus::Pause},     {GameSubStatus::EndSuccess, GameMainStatus::End},
        {GameSubStatus::EndFail, GameMainStatus::End},
    };
    std::vector<GameStatusData> seen;
    mData->ActGameStatusChange.Connect([&](const GameStatusData& d) { seen.push_back(d); });
    // There is no restart between cases, so each one starts from the status the previous one left.
    // The first goes from Idle to Idle and must still be announced.
    for (const Case& c : cases) {
        SCOPED_TRACE(StatusName(c.sub));
        const GameMainStatus before = mData->Status();
        mData->ChangeStatus(c.sub);
        EXPECT_EQ(mData->Status(), c.main);
        EXPECT_EQ(mData->SubStatus(), c.sub);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().OldStatus, before);
        EXPECT_EQ(seen.back().NewStatus, c.main);
        EXPECT_EQ(seen.back().NewSubStatus, c.sub);
    }
}

TEST_F(DataMgrTest, ReadyAndPopLogTheirChange) {
    engine::LogCapture log;
    mData->Ready();
    // The log gives the main status first and then the sub status, each as old=>new.
    EXPECT_TRUE(log.Contains("DataMgr ChangeStatus Idle=>Ready Idle=>Ready"));
    mData->ChangeStatus(GameSubStatus::Continue);
    EXPECT_TRUE(log.Contains("DataMgr ChangeStatus Ready=>Running Ready=>Continue"));

    // The stack holds Ready below Continue, so removing the top brings Ready back.
    mData->PopStatus();  // back to the entry below the top
    EXPECT_EQ(mData->Status(), GameMainStatus::Ready);
    mData->subGameStatuses.clear();
    mData->PopStatus();  // nothing left: Ready
    EXPECT_EQ(mData->SubStatus(), GameSubStatus::Ready);
}

TEST_F(DataMgrTest, ProfitBuffAddsToWhatIsLeftOrStartsFromNow) {
    const std::int64_t now = Brisk::Util::CurrentSeconds();
    struct Case {
        const char* name;
        std::int64_t storedEnd;  // before start-up; 0 for none
        std::vector<int> opens;
        float expectedLeft;
    };
    // An opening adds its seconds to an end that is still ahead, and otherwise counts from now.
    // The last row has 20 s left and gets 30 more, which makes 50; the row with an end 100 s ago
    // gets just 30. A length of -1 selects the default of 60.
    const Case cases[] = {
        {"one buff", 0, {30}, 30.f},
        {"twice within a second", 0, {30, 30}, 60.f},
        {"default length", 0, {-1}, 60.f},
        {"end time in the past starts from now", now - 100, {30}, 30.f},
        {"running buff is extended", now + 20, {30}, 50.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the restart, because DataMgr picks up the stored end when it starts.
        LocalSave::SetLong("Buff_Profit_2_EndTime", c.storedEnd);
        Restart();
        // A new record for each case, so the count starts at zero. Recorders from earlier cases
        // stay registered but write to their own vectors.
        auto& buffMsgs = RecordBoolMsg(SendType::BuffChange);
        for (int secs : c.opens)
            mData->OpenProfitBuff(secs);
        EXPECT_TRUE(mData->ProfitOpen());
        EXPECT_EQ(mData->QueryProfitMulti(), 2.0);
        // Whole-second end times: up to one second less than asked, never more.
        EXPECT_LE(mData->QueryProfitMultiTime(), c.expectedLeft);
        // One second for the rounding to whole seconds, and 0.1 for the time the test itself
        // takes.
        EXPECT_GT(mData->QueryProfitMultiTime(), c.expectedLeft - 1.1f);
        EXPECT_EQ(buffMsgs, std::vector<bool>(c.opens.size(), true));
    }
}

// Counts recomputations, to show that a subject notified its observers and how often.
class CountingObserver : public Brisk::Observer {
public:
    void ReCompute() override { ++mCount; }
    int mCount = 0;
};

TEST_F(DataMgrTest, ProfitBuffSurvivesARestartAndEndsOnTime) {
    mData->OpenProfitBuff(30);
    Restart();
    EXPECT_TRUE(mData->ProfitOpen());
    EXPECT_GT(mData->QueryProfitMultiTime(), 28.9f);

    // A buff that ran out while the game was closed is reported at the first check.
    const std::int64_t staleEnd = Brisk::Util::CurrentSeconds() - 5;
    LocalSave::SetLong("Buff_Profit_2_EndTime", staleEnd);
    Restart();
    CountingObserver observer;
    mData->mProfitSubject.Register(&observer);
    auto& buffMsgs = RecordBoolMsg(SendType::BuffChange);
    // No frame has run yet, so these show that an expired buff stops paying at once. Clearing the
    // key and sending the message wait for the check in the frames below.
    EXPECT_FALSE(mData->ProfitOpen());
    EXPECT_EQ(mData->QueryProfitMulti(), 1.0);
    EXPECT_EQ(mData->QueryProfitMultiTime(), 0.f);
    engine::LogCapture log;
    Run(1.f, 0.5f);
    EXPECT_TRUE(
        log.Contains("OnProcessBuff mBuffType Profit_2 EndTime" + std::to_string(staleEnd) + " Timeout"));
    // The default of -1 tells a key that was set to 0 from one that is missing.
    EXPECT_EQ(LocalSave::GetLong("Buff_Profit_2_EndTime", -1), 0);
    EXPECT_EQ(buffMsgs, std::vector<bool>{false});
    EXPECT_EQ(observer.mCount, 1);
    Run(5.f, 0.5f);  // nothing pending: no more checks
    EXPECT_EQ(buffMsgs.size(), 1u);
    // The observer is a local and ends before DataMgr does, so it must not stay registered.
    mData->mProfitSubject.UnRegister(&observer);
}

TEST_F(DataMgrTest, RewardedVideoPaysOnlyWhenWatched) {
    struct Case {
        const char* name;
        std::optional<int> scripted;
        bool paid;
    };
    // Only code 0 pays out; both other codes end the video without a reward.
    const Case cases[] = {{"rewarded", 0, true}, {"closed early", 1, false}, {"failed", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Brisk::PlatformManager::Instance().mScriptedVideoCode = c.scripted;
        std::vector<bool> soundStops;
        int rewards = 0, done = 0;
        auto onStop = Brisk::EventManager::AddListener<Brisk::LGSoundStop>(
            [&](const Brisk::LGSoundStop& e) { soundStops.push_back(e.isStop); });
        auto onReward = Brisk::EventManager::AddListener<Brisk::LGRVRewardUser>(
            [&](const Brisk::LGRVRewardUser&) { ++rewards; });
        engine::LogCapture log;

        mData->ShowRewardAD("test", [&] {
            ++done;
            EXPECT_EQ(rewards, 0);  // the reward is granted before it is announced
        });
        // No ad trigger manager is set up in these tests. That is logged as an error, but the
        // video flow goes on.
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "AdTriggerMgr has not InitInstance!"));
        // Sound stops as soon as the video is requested, while the outcome is still queued for the
        // main thread.
        EXPECT_EQ(soundStops, std::vector<bool>{true});
        engine::MainThreadDispatcher::Drain();  // the outcome arrives on a later frame

        // Sound comes back whatever the outcome, including a video that was closed early or
        // failed.
        EXPECT_EQ(soundStops, (std::vector<bool>{true, false}));
        EXPECT_EQ(done, c.paid ? 1 : 0);
        EXPECT_EQ(rewards, c.paid ? 1 : 0);
        // The listeners refer to this iteration's locals, so they must go before the next one
        // begins.
        Brisk::EventManager::RemoveListener(onStop);
        Brisk::EventManager::RemoveListener(onReward);
    }
}

TEST_F(DataMgrTest, InterstitialResumesSoundAndAnnouncesOnlyAShownAd) {
    engine::LogCapture log;
    mData->ShowIntertitialAd();
    EXPECT_TRUE(log.Contains("DataMgr  ShowInterstitialAD "));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AdTriggerMgr has not InitInstance!"));

    // Listening starts after the request above, so only the two results below are recorded.
    std::vector<bool> soundStops;
    int shown = 0;
    auto onStop = Brisk::EventManager::AddListener<Brisk::LGSoundStop>(
        [&](const Brisk::LGSoundStop& e) { soundStops.push_back(e.isStop); });
    auto onShown =
        Brisk::EventManager::AddListener<Brisk::LGInterShown>([&](const Brisk::LGInterShown&) { ++shown; });
    // Results are passed in directly: code 2 for a failure, 0 for an ad that was shown. Both let
    // the sound resume, but only the second is announced.
    mData->IntertitialAdEnd(2, "failed");
    mData->IntertitialAdEnd(0, "");
    EXPECT_EQ(soundStops, (std::vector<bool>{false, false}));
    EXPECT_EQ(shown, 1);
    Brisk::EventManager::RemoveListener(onStop);
    Brisk::EventManager::RemoveListener(onShown);
}

TEST_F(DataMgrTest, TextWidthsLimitsBannerAndTips) {
    const std::pair<char, float> widths[] = {{'.', 1.f}, {'i', 1.f}, {'1', 2.75f}, {'m', 3.f}, {'W', 3.f}};
    for (auto [ch, width] : widths)
        EXPECT_FLOAT_EQ(mData->GetSpace(ch), width) << ch;

    mData->mCommonAd2CountDict[91] = 3;
    EXPECT_EQ(mData->CommonAD2LimitCount(91), 3);
    // A key without an entry of its own falls back to a limit of 10.
    EXPECT_EQ(mData->CommonAD2LimitCount(88), 10);

    // The banner room follows the screen's height (the default 720 px here).
    EXPECT_FLOAT_EQ(mData->mBannerHeight(), 224112.f / 720.f);
    // With the banner switched off it takes no room, whatever the screen height.
    mData->mIsShowBanner = false;
    EXPECT_EQ(mData->mBannerHeight(), 0.f);

    mData->ShowRewardMsg();
    mData->ShowIntertitialMsg();
    // The fixture clears the list of tips before each test, so it holds just these two, in the
    // order shown.
    EXPECT_EQ(Brisk::MsgTipWindow::ShownTips(),
              (std::vector<std::string>{"Show Reward AD", "Show Intertitial AD"}));
}

TEST_F(DataMgrTest, ItemIdsAreStoredAndSidWrapsAtTheLargestInt) {
    EXPECT_EQ(mData->NewItemID(), 1);
    EXPECT_EQ(mData->NewItemID(), 2);
    Restart();
    // The last id is kept in the store, so a new run goes on from 2 and does not hand out 1 again.
    EXPECT_EQ(mData->NewItemID(), 3);

    DataMgr::SetSID(41);
    EXPECT_EQ(DataMgr::SID(), 41);
    // The largest int is not returned as it is; the value wraps to 0.
    DataMgr::SetSID(INT_MAX);
    EXPECT_EQ(DataMgr::SID(), 0);
}

TEST_F(DataMgrTest, SettingsAnnounceTheirKeys) {
    std::vector<std::string> changed;
    int soundChanges = 0;
    auto onSetting = Brisk::EventManager::AddListener<Brisk::LGEventSettingChange>(
        [&](const Brisk::LGEventSettingChange& e) { changed.push_back(e.mSettingType); });
    auto onSound = Brisk::EventManager::AddListener<Brisk::LGSoundChange>([&](const Brisk::LGSoundChange&) {
        // Reading the last entry here checks the order: the sound message may only arrive once the
        // setting's key has been recorded.
        EXPECT_EQ(changed.back(), "Global_Sound");  // the setting change comes first
        ++soundChanges;
    });
    mData->ToggleSound();
    mData->ToggleVibration();
    mData->SetLaungue("English");
    EXPECT_EQ(changed, (std::vector<std::string>{"Global_Sound", "Global_Vibration", "Global_Lauguage"}));
    EXPECT_EQ(soundChanges, 1);
    // The default is true, so a false result can only come from a stored value.
    EXPECT_FALSE(LocalSave::GetBool("Global_Sound", true));
    EXPECT_FALSE(LocalSave::GetBool("Global_Vibration", true));
    EXPECT_EQ(Language::CurrentLanguage(), "English");

    int diamondSignals = 0;
    mData->OnDiamondChange0.Connect([&] { ++diamondSignals; });
    mData->AddDiamond(50);
    mData->AddDiamond(-20);
    EXPECT_EQ(mData->mDiamond(), 30.0);
    // Spending signals as well as earning: +50 and -20 leave 30 and make two signals.
    EXPECT_EQ(diamondSignals, 2);

    // A trigger counts only for the current guide level. At level 1 the call with 2 is ignored,
    // and the call with 1 moves on to level 2.
    mData->TriggerGuide(2);  // not at level 2 yet
    mData->TriggerGuide(1);
    EXPECT_EQ(mData->mGuideLevel(), 2);
    Brisk::EventManager::RemoveListener(onSetting);
    Brisk::EventManager::RemoveListener(onSound);
}

TEST_F(DataMgrTest, LanguageKeyMirrorsTheCurrentLanguageAtStart) {
    // The stored key does not choose the language. The fixture has set Chinese as current, and
    // start-up overwrites the stored English with it.
    LocalSave::SetString("Global_Lauguage", "English");
    Restart();
    EXPECT_EQ(mData->mLaungue(), "Chinese");
    EXPECT_EQ(LocalSave::GetString("Global_Lauguage"), "Chinese");
}

}  // namespace
}  // namespace Kiln::test
