// The platform manager on its own: single ads, start-up, log capture, pause, resume and quit.
#include <thread>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/PlatformFixture.h"

namespace Kiln::test {
namespace {

class PlatformManagerTest : public PlatformFixture {};

// A coroutine copies its parameters into its frame, whereas a lambda that is itself a coroutine
// would reach its captures through the lambda object. The lambda in the test therefore only
// forwards to this function.
engine::Routine CountReport(std::vector<int>* reports, int type) {
    reports->push_back(type);
    co_return;
}

TEST_F(PlatformManagerTest, TheAttributionReportFollowsOnlyTheConfiguredVideo) {
    struct Case {
        const char* name;
        std::optional<int> trackVideoCount;
        int reportedAt;  // 0: never
    };
    // An empty optional leaves TrackVideoCount unset, which selects the default of 3; a configured
    // 0 turns the report off.
    const Case cases[] = {{"default: the third", {}, 3}, {"the first", 1, 1}, {"never", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new manager, since the videos of the previous one would otherwise
        // count towards this one. SetUp also installs the silent report again, so the recording
        // one has to be set after it.
        TearDown();
        SetUp();
        if (c.trackVideoCount) Brisk::RemoteConfig::Instance().config["TrackVideoCount"] = *c.trackVideoCount;
        std::vector<int> reports;
        pm().mTrackAttribution = [&reports](int type) { return CountReport(&reports, type); };
        int reportedAt = 0;
        for (int video = 1; video <= 6; ++video) {
            pm().showVideo(nullptr);
            // No frame runs between videos, so the report must have been made by the time
            // showVideo returns. Only the first video with a report is noted.
            if (!reports.empty() && reportedAt == 0) reportedAt = video;
        }
        EXPECT_EQ(reportedAt, c.reportedAt);
        // Six videos with the default of 3 must give one report, not two: the setting names a
        // single video and is not a period.
        EXPECT_EQ(reports, c.reportedAt ? std::vector<int>{67} : std::vector<int>{});
        EXPECT_EQ(ad->Count("showVideo"), 6);
    }
}

TEST_F(PlatformManagerTest, ARewardedVideoIsAnsweredExactlyOnce) {
    ad->videos = {{0, "", false, true}};
    std::vector<int> codes;
    pm().showVideo([&codes](int code, const std::string&) { codes.push_back(code); });
    // Comparing the whole list catches a second answer as well as a missing one.
    EXPECT_EQ(codes, std::vector<int>{0});
}

TEST_F(PlatformManagerTest, TheBannerShowsOnlyWhenConfiguredAndReadyUnlessForced) {
    struct Case {
        bool openBanner, ready, force, shown;
    };
    // The last case has the banner switched off and not ready, and force alone still shows it.
    const Case cases[] = {{false, true, false, false},
                          {true, false, false, false},
                          {true, true, false, true},
                          {false, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.openBanner) + std::to_string(c.ready) + std::to_string(c.force));
        // The adapter's record is cleared so that the counts below belong to this case alone.
        ad->calls.clear();
        pm().openBanner = c.openBanner;
        ad->bannerReady = c.ready;
        // Force plays no part in isBannerOpened, which needs both the setting and a ready banner.
        EXPECT_EQ(pm().isBannerOpened(), c.openBanner && c.ready);
        pm().showBanner(c.force);
        pm().hideBanner();
        EXPECT_EQ(ad->Count("showBanner"), c.shown ? 1 : 0);
        // Hiding reaches the adapter in each case, even when nothing was shown.
        EXPECT_EQ(ad->Count("hideBanner"), 1);
    }
}

TEST_F(PlatformManagerTest, CustomAdsCoolDownBetweenCalls) {
    // The interval is in seconds, while customAdLastTime is in milliseconds.
    pm().customAdInterval = 5;
    std::vector<std::string> answers;
    auto record = [&answers](int code, const std::string& msg) {
        answers.push_back(std::to_string(code) + " " + msg);
    };
    pm().showCustomAd({640, 360, 0}, {1280, 240}, record);
    pm().showCustomAd({640, 360, 0}, {1280, 240}, record);
    // Moving the last time back stands in for waiting. After 3000 ms, 2 of the 5 seconds remain;
    // another 2000 ms uses them up and the fourth call goes through. This works only because a
    // refused call leaves customAdLastTime alone.
    pm().customAdLastTime -= 3000;
    pm().showCustomAd({640, 360, 0}, {1280, 240}, record);
    pm().customAdLastTime -= 2000;
    pm().showCustomAd({640, 360, 0}, {1280, 240}, record);
    EXPECT_EQ(answers, (std::vector<std::string>{"0 ", "1 广告冷却中,剩余冷却时间:5秒",
                                                 "1 广告冷却中,剩余冷却时间:2秒", "0 "}));
    EXPECT_EQ(ad->Count("showCustomAd"), 2);
}

TEST_F(PlatformManagerTest, VibrationIsThrottledTo100Milliseconds) {
    pm().vibrateShort();
    pm().vibrateShort();
    EXPECT_EQ(ad->Count("vibrate light"), 1);
    // Moves the last vibration 101 ms into the past, just over the limit, instead of sleeping.
    pm()._nearestVibrateTimestampMillisecond -= 101;
    pm().vibrateShort();
    EXPECT_EQ(ad->Count("vibrate light"), 2);
}

TEST_F(PlatformManagerTest, StartUpWaitsForTheAgreementThenRunsInOrder) {
    SetAdConf("CustomAdInterval", 7);
    SetAdConf("OpenBanner", true);
    SetAdConf("Interval", Table({{30, "customAd"}}));
    SetAdConf("Click", Table({{5, "customAd"}, {6, "interstitialAd"}}));
    engine::LogCapture log;
    pm().StartRoutine(pm().waitAgreement(), "test agreement");
    // Without the agreement the adapter must not be touched at all, not even by init.
    Run(5.0);
    EXPECT_TRUE(ad->calls.empty());
    EXPECT_FALSE(pm().running);
    engine::SettingsStore::Instance().SetInt("agreeUserAgreement", 1);
    // 0.4 and then 0.2 seconds put the checks on either side of the half-second wait.
    Run(0.4);
    EXPECT_TRUE(ad->calls.empty()) << "half a second passes first";
    Run(0.2);
    ASSERT_FALSE(ad->calls.empty());
    EXPECT_EQ(ad->calls.front(), "init");
    EXPECT_EQ(ad->calls.back(), "resume");
    EXPECT_TRUE(pm().running);
    EXPECT_EQ(pm().customAdInterval, 7);
    EXPECT_TRUE(pm().openBanner);
    // The tables become lists of period and strategy pairs in the order of their rows.
    EXPECT_EQ(pm().intervalDict, (std::vector<std::pair<int, std::string>>{{30, "customAd"}}));
    EXPECT_EQ(pm().clickDict,
              (std::vector<std::pair<int, std::string>>{{5, "customAd"}, {6, "interstitialAd"}}));
    EXPECT_TRUE(Scenes(log).empty());
    // The home scene is entered only some time after start-up. It has no strategy configured here,
    // so its single log line says so.
    Run(3.0);
    EXPECT_EQ(Scenes(log), std::vector<std::string>{"home,没有配置广告策略"});
}

// The condition never becomes true, so a routine that awaits this one is never resumed by it.
engine::Routine Forever() {
    co_await engine::WaitUntil{[] { return false; }};
}

// Stands for an SDK whose start never finishes: the call is recorded, but the routine it returns
// does not end.
class HangingAdapter : public ScriptedAdapter {
public:
    engine::Routine init() override {
        calls.push_back("init");
        return Forever();
    }
};

TEST_F(PlatformManagerTest, ASdkThatNeverStartsDoesNotParkStartUp) {
    auto hanging = std::make_unique<HangingAdapter>();
    // SetAdapter takes over the adapter, so the pointer for counting calls is taken before the
    // move.
    ad = hanging.get();
    pm().SetAdapter(std::move(hanging));
    pm().StartRoutine(pm().initSDK(), "test initSDK");
    // Stops half a second before the time limit and then runs to half a second past it, so
    // start-up must continue because of the limit and neither earlier nor much later.
    Run(Brisk::PlatformManager::kAdapterInitSeconds - 0.5);
    EXPECT_FALSE(pm().running);
    Run(1.0);
    EXPECT_TRUE(pm().running);
    EXPECT_EQ(ad->Count("resume"), 1);
}

TEST_F(PlatformManagerTest, EscapeWhileRunningAsksTheExitDialog) {
    engine::Input::Reset();
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frame();
    // The key is released so that the later key down is a new press and not one still held.
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(ad->Count("exitGame"), 0) << "not before the strategy engine runs";
    StartRunning();
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(ad->Count("exitGame"), 1);
    engine::Input::Reset();
}

TEST_F(PlatformManagerTest, QuittingTellsTheAdapter) {
    engine::LogCapture log;
    mEngine->Shutdown();
    EXPECT_TRUE(log.Contains("Application is quitting"));
    // The adapter can still be asked after Shutdown because the manager that holds it is reset
    // only in TearDown.
    EXPECT_EQ(ad->Count("onApplicationQuit"), 1);
}

TEST_F(PlatformManagerTest, TheLogKeepsTheLastLinesAndTakesOtherThreadsOnTheMainThread) {
    engine::LogCapture quiet;
    pm().logList.clear();
    engine::Log::Warning("first");
    ASSERT_EQ(pm().logList.size(), 1u);
    EXPECT_TRUE(pm().logList[0].starts_with("["));
    EXPECT_TRUE(pm().logList[0].ends_with("]:first\n"));
    // Joining first makes sure the line has been logged, so its absence below means that it is
    // waiting for the main thread.
    std::thread([] { engine::Log::Info("from the SDK"); }).join();
    EXPECT_EQ(pm().logList.size(), 1u) << "not until the main thread drains";
    Frame();
    ASSERT_EQ(pm().logList.size(), 2u);
    EXPECT_TRUE(pm().logList[1].ends_with("]:from the SDK\n"));
    for (std::size_t i = 0; i < Brisk::PlatformManager::kMaxLogLines + 2; ++i)
        engine::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(pm().logList.size(), Brisk::PlatformManager::kMaxLogLines);
    EXPECT_TRUE(pm().logList.front().ends_with("]:line 2\n"));
}

TEST_F(PlatformManagerTest, ATipShowsItsTextOnTheOverlayForThreeSeconds) {
    ASSERT_NE(pm().canvas, nullptr);
    EXPECT_EQ(pm().canvas->sortingOrder, 32767);
    pm().showTip("视频广告播放成功");
    const auto& shown = pm().canvas->transform().children();
    // The canvas has no other children in this test, so their number is the number of tips on
    // show.
    ASSERT_EQ(shown.size(), 1u);
    const auto* text = shown[0]->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "视频广告播放成功");
    // 2.9 and then 3.1 seconds in total bracket the three seconds.
    Run(2.9);
    EXPECT_EQ(pm().canvas->transform().children().size(), 1u);
    Run(0.2);
    EXPECT_TRUE(pm().canvas->transform().children().empty());
}

}  // namespace
}  // namespace Kiln::test
