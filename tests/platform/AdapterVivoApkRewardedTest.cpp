/*
 * Follows rewarded videos from preload to answer: how the viewer's behaviour becomes a code, how
 * failed loads are retried, and how the next preload is prepared. The adapter keeps one ad loaded
 * ahead, shows it when asked, and starts loading another once it closes. Each test therefore has
 * to know whether an ad is ready before it asks, and waits on _isRewardedAdReady or checks
 * _rewardedAd first. Load counts come from the journal of Java calls.
 */
#include "SimAdapterFixture.h"
#include "platform/sim/SimClasses.h"

namespace Brisk::test {
namespace {

using Rewarded = SimAdapterTest;

constexpr const char* kWatched = "视频观看完成,获得奖励";
constexpr const char* kClosedEarly = "观看完整视频才能获得奖励";
constexpr const char* kTooMany = "尝试次数过多,激励视频广告加载失败";

// The reward is earned after 5 seconds on screen, not by the way the ad is closed. A tap at 2 s
// finds "Reward in 3 s" (5 - 2) and gives code 1; a tap at 5.5 s finds the reward earned and gives
// code 0.
TEST_F(Rewarded, TheViewerDecidesTheCode) {
    struct Case {
        const char* what;
        SimViewer viewer;
        double pressAt;  // Manual: seconds after the ad shows when the close button is pressed
        int code;
        const char* message;
        const char* line;
    };
    const Case cases[] = {
        {"watched to the end", SimViewer::Watch, 0, 0, kWatched, "VIVO 激励视频广告完成，发放奖励"},
        {"skipped", SimViewer::Skip, 0, 1, kClosedEarly, "VIVO 激励视频广告取消关闭，不发放奖励"},
        {"closed at 2 s by a tap", SimViewer::Manual, 2.0, 1, kClosedEarly,
         "VIVO 激励视频广告取消关闭，不发放奖励"},
        {"closed at 5.5 s by a tap", SimViewer::Manual, 5.5, 0, kWatched, "VIVO 激励视频广告完成，发放奖励"},
    };
    StartSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        phone->SetViewer(c.viewer);
        // Waiting here puts the current preload into loadsBefore, so the one extra load counted at
        // the end can only be the next preload.
        ASSERT_TRUE(RunUntil([&] { return vivo->_isRewardedAdReady; }));
        const int loadsBefore = Count("UnifiedVivoRewardVideoAd.loadAd()");
        std::vector<Answer> answers;
        log.Clear();
        vivo->showVideo(Record(answers));
        if (c.viewer == SimViewer::Manual) {
            ASSERT_TRUE(RunUntil([&] { return Screen().IsShown("Rewarded"); }));
            RunFor(c.pressAt);
            EXPECT_EQ(Screen().LabelOf("Rewarded", "Count"),
                      c.pressAt < 5.0 ? "Reward in 3 s" : "Reward earned");
            EXPECT_TRUE(Screen().Press("Rewarded", "Close"));
        }
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        RunFor(0.5);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].code, c.code);
        EXPECT_EQ(answers[0].message, c.message);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(Screen().IsShown("Rewarded"));
        // The next video is preloaded at once.
        EXPECT_EQ(Count("UnifiedVivoRewardVideoAd.loadAd()"), loadsBefore + 1);
    }
}

TEST_F(Rewarded, FailedLoadsAreRetriedAndOnlyTheFinalOutcomeIsReported) {
    struct Case {
        const char* what;
        int failures;
        int code;
        const char* message;
    };
    // The order matters: each case must begin without an ad. The first ends that way, but the
    // second ends with a video and a new preload, so a case placed after it would fail the check
    // at the top of the loop.
    const Case cases[] = {
        {"three failures", 3, 2, kTooMany},  // leaves no ad, as the preload did
        {"two failures, then a video", 2, 0, kWatched},
    };
    // The preload fails three times (nobody asks yet, so nobody hears) and leaves no ad.
    for (int i = 0; i < 3; ++i)
        phone->ScriptLoad(SimAdKind::Rewarded, SimLoad::Fail("preload"));
    StartSdk();
    ASSERT_TRUE(
        RunUntil([&] { return log.Contains("VIVO 创建激励视频广告 尝试次数过多,激励视频广告加载失败"); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(vivo->_rewardedAd);
        for (int i = 0; i < c.failures; ++i)
            phone->ScriptLoad(SimAdKind::Rewarded,
                              SimLoad::Fail("code:40218,msg:no fill " + std::to_string(i)));
        log.Clear();
        // Restarts the load count, so loadsAtAnswer holds this request's loads alone.
        sim->ClearJournal();
        std::vector<Answer> answers;
        int loadsAtAnswer = -1;
        // The loads are counted inside the callback because a watched video is followed by another
        // preload, which would be included if the count were taken later.
        vivo->showVideo([&](int code, const std::string& message) {
            answers.push_back({code, message, {}});
            loadsAtAnswer = Count("UnifiedVivoRewardVideoAd.loadAd()");
        });
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        RunFor(1.0);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].code, c.code);
        EXPECT_EQ(answers[0].message, c.message);
        // Three in both cases: three failures use up the attempts, and two failures plus the load
        // that succeeds also make three.
        EXPECT_EQ(loadsAtAnswer, 3);
        // Failures are numbered from 0, so "no fill 1" is the second one, which both cases reach.
        EXPECT_TRUE(log.Contains("VIVO 激励视频广告onAdFailed: code:40218,msg:no fill 1"));
        EXPECT_TRUE(log.Contains("VIVO 创建激励视频广告 第3次加载"));
        EXPECT_EQ(
            log.Contains(engine::LogType::Error, "VIVO 创建激励视频广告 尝试次数过多,激励视频广告加载失败"),
            c.code == 2);
    }
}

TEST_F(Rewarded, EachVideoIsTheReadyPreloadAndTheTwoIdsTakeTurns) {
    StartSdk();
    std::vector<Answer> answers;
    std::vector<std::string> builders;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RunUntil([&] { return vivo->_isRewardedAdReady; }));
        // Collected before the journal is cleared, so each round picks up the parameters of the
        // preload it is about to show. With two ids taking turns, rounds 0, 1 and 2 give id0, id1,
        // id0.
        for (const std::string& e : Only({"new AdParams$Builder"}))
            builders.push_back(e);
        sim->ClearJournal();
        vivo->showVideo(Record(answers));
        // A ready preload shows at once, before any new load.
        EXPECT_EQ(Only({"UnifiedVivoRewardVideoAd."}),
                  std::vector<std::string>{"UnifiedVivoRewardVideoAd.showAd(object Activity)"});
        // The answers pile up over the rounds, so round i is finished when there are i + 1 of
        // them.
        ASSERT_TRUE(RunUntil([&] { return answers.size() == static_cast<std::size_t>(i + 1); }));
        EXPECT_EQ(answers[i].code, 0);
    }
    const std::string id0 = std::string("new AdParams$Builder(\"") + kRewarded0 + "\")";
    const std::string id1 = std::string("new AdParams$Builder(\"") + kRewarded1 + "\")";
    // The start's preload, then the preloads after the first two closes.
    EXPECT_EQ(builders, (std::vector<std::string>{id0, id1, id0}));
}

}  // namespace
}  // namespace Brisk::test
