/*
 * Covers the awkward timings of ad requests: asked during a load, asked while another is in
 * progress, never answered by the SDK, answered from a foreign thread, or outlived by the SDK's
 * notices. Loads are scripted on the simulated phone before the adapter starts them, and Record
 * collects the answers that come back. The common rule is that a request gets one answer, on the
 * main thread, and none once the adapter is destroyed. After an answer the tests usually run on
 * for a while, so that a second one would be noticed.
 */
#include "SimAdapterFixture.h"
#include "platform/sim/SimClasses.h"

namespace Brisk::test {
namespace {

using RewardedMends = SimAdapterTest;

/// The listener the adapter handed to the SDK with its current rewarded ad.
std::shared_ptr<engine::JavaProxy> RewardedListener(const AdapterVivoApk& vivo) {
    // Null when the adapter has no rewarded ad at the moment, so callers assert the result before
    // using it.
    std::shared_ptr<SimAd> ad = engine::SimStateOf<SimAd>(vivo._rewardedAd);
    return ad ? ad->listener : nullptr;
}

TEST_F(RewardedMends, ARequestDuringThePreloadIsAnsweredOnceWhenTheLoadEnds) {
    struct Case {
        const char* what;
        SimLoad preload;
        // Failures scripted after the preload's own. The failing case needs 1 + 3 of them: the
        // held preload, then the three loads that the waiting request may use up before it is
        // answered with code 2.
        int laterFailures;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"the preload becomes ready", SimLoad::Ready().Held(), 0, 0, "视频观看完成,获得奖励"},
        // The request starts its own count of three loads once the preload has failed.
        {"the preload and its retries fail", SimLoad::Fail("no fill").Held(), 3, 2,
         "尝试次数过多,激励视频广告加载失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vivo = std::make_unique<ConfiguredVivo>();
        vivo->cfg.RewardedId = {kRewarded0};
        vivo->cfg.AdAppId = kMediaId;
        phone->ScriptLoad(SimAdKind::Rewarded, c.preload);
        for (int i = 0; i < c.laterFailures; ++i)
            phone->ScriptLoad(SimAdKind::Rewarded, SimLoad::Fail("no fill"));
        StartSdk();
        std::vector<Answer> answers;
        vivo->showVideo(Record(answers));
        RunFor(1.0);
        // The preload is still held, so an answer at this point would mean the request did not
        // wait for it.
        EXPECT_TRUE(answers.empty());
        // Exactly one load was held, which shows that the request joined the running preload and
        // did not start a load beside it.
        EXPECT_EQ(phone->ReleaseHeld(), 1);
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        RunFor(1.0);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].code, c.code);
        EXPECT_EQ(answers[0].message, c.message);
    }
}

TEST_F(RewardedMends, ALaterRequestWaitsForTheEarlierOnesAnswer) {
    StartSdk();
    std::vector<Answer> first, second, third;
    vivo->showVideo(Record(first));
    vivo->showVideo(Record(second));
    vivo->showVideo(Record(third));
    EXPECT_TRUE(log.Contains("VIVO 激励视频广告正在处理上一个请求,本次请求排队"));
    // Three videos have to play one after the other, hence the longer limit.
    ASSERT_TRUE(RunUntil([&] { return !third.empty(); }, 60.0));
    RunFor(1.0);
    for (const auto* answers : {&first, &second, &third}) {
        ASSERT_EQ(answers->size(), 1u);
        EXPECT_EQ(answers->front().code, 0);
    }
    // Three videos were shown, one after the other.
    EXPECT_EQ(Count("UnifiedVivoRewardVideoAd.showAd"), 3);
}

TEST_F(RewardedMends, ALoadWithoutAnswerFailsAfterTheLimitAndItsLateNoticeIsIgnored) {
    StartSdk();
    ASSERT_TRUE(RunUntil([&] { return vivo->_isRewardedAdReady; }));
    std::vector<Answer> watched;
    vivo->showVideo(Record(watched));
    // Scripted while the video is still unanswered, because the load that takes this entry starts
    // as soon as the video closes.
    phone->ScriptLoad(SimAdKind::Rewarded, SimLoad::Silent());  // the preload after the close
    ASSERT_TRUE(RunUntil([&] { return !watched.empty(); }));
    // Kept from before the timeout, so that the notice below comes from the load that was given
    // up.
    std::shared_ptr<engine::JavaProxy> late = RewardedListener(*vivo);
    ASSERT_TRUE(late);
    std::vector<Answer> answers;
    const double asked = engine::Time::UnscaledTime();
    vivo->showVideo(Record(answers));
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    // The silent load began at the close, before this request was made, so the time measured from
    // the request can fall a little short of the limit. The second of slack allows for that.
    EXPECT_GE(engine::Time::UnscaledTime() - asked, AdapterVivoApk::kLoadTimeoutSeconds - 1.0);
    EXPECT_EQ(answers[0].code, 2);
    EXPECT_EQ(answers[0].message, "激励视频广告加载超时");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "VIVO 激励视频广告加载超时"));
    // The SDK's ready notice arrives after all, from its own thread.
    std::thread sdk([late] { late->Invoke("onAdReady"); });
    // Joining first makes sure the notice has been delivered before the frames that could act on
    // it.
    sdk.join();
    RunFor(1.0);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(vivo->_isRewardedAdReady);
    EXPECT_FALSE(Screen().IsShown("Rewarded"));
}

TEST_F(RewardedMends, NoticesFromAnotherThreadReachTheCallbackOnTheMainThread) {
    phone->ScriptLoad(SimAdKind::Rewarded, SimLoad::Silent());
    StartSdk();
    std::shared_ptr<engine::JavaProxy> listener = RewardedListener(*vivo);
    ASSERT_TRUE(listener);
    std::vector<Answer> answers;
    vivo->showVideo(Record(answers));
    // With a manual viewer the simulated phone does not close the ad by itself, so the notices
    // come from the thread below.
    phone->SetViewer(SimViewer::Manual);
    std::thread sdk([listener] {
        listener->Invoke("onAdReady");
        listener->Invoke("onRewardVerify");
        listener->Invoke("onAdClose");
    });
    sdk.join();
    // Nothing was touched on the SDK's thread: the notices wait for the main thread.
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(vivo->_isRewardedAdReady);
    // One queued entry for each of the three notices. They run in the order sent, so the reward is
    // known before the close, and that makes the answer code 0.
    EXPECT_EQ(engine::MainThreadDispatcher::Pending(), 3u);
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 0);
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
}

TEST_F(RewardedMends, NothingIsAnsweredAfterTheAdapterIsGone) {
    StartSdk();
    ASSERT_TRUE(RunUntil([&] { return vivo->_isRewardedAdReady; }));
    std::vector<Answer> answers;
    vivo->showVideo(Record(answers));
    ASSERT_TRUE(RunUntil([&] { return Screen().IsShown("Rewarded"); }));
    // The video is on screen with its request unanswered. The seconds that follow give its later
    // notices time to arrive at an adapter that no longer exists.
    vivo.reset();
    RunFor(7.0);
    EXPECT_TRUE(answers.empty());
}

using EmptyIds = SimAdapterTest;

TEST_F(EmptyIds, AKindWithoutIdsFailsWithCode2AndSaysWhy) {
    struct Case {
        const char* what;
        // Points to the id list this case empties, so one table serves three kinds of ad.
        std::vector<std::string> PlatformConfig::*ids;
        std::function<void(AdapterVivoApk&, AdCallback)> request;
        const char* message;
        const char* line;
    };
    const Case cases[] = {
        {"rewarded", &PlatformConfig::RewardedId, [](AdapterVivoApk& a, AdCallback cb) { a.showVideo(cb); },
         "没有配置激励视频广告位id", "VIVO 没有配置激励视频广告位id(RewardedId为空),激励视频广告不可用"},
        {"interstitial", &PlatformConfig::InterstitialId,
         [](AdapterVivoApk& a, AdCallback cb) { a.showInterstitialAd(cb); }, "没有配置插屏广告位id",
         "VIVO 没有配置插屏广告位id(InterstitialId为空),插屏广告不可用"},
        {"native", &PlatformConfig::CustomId,
         [](AdapterVivoApk& a, AdCallback cb) { a.showCustomAd({}, {}, cb); }, "没有配置原生广告位id",
         "VIVO 没有配置原生广告位id(CustomId为空),原生广告不可用"},
    };
    // All lists are emptied before the start, since the start itself already preloads a rewarded
    // ad when it has an id.
    for (const Case& c : cases)
        (vivo->cfg.*c.ids).clear();
    StartSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Answer> answers;
        c.request(*vivo, Record(answers));
        RunFor(0.5);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].code, 2);
        EXPECT_EQ(answers[0].message, c.message);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.line));
    }
    // showBanner takes no callback, so the error line and the absence of a new banner object are
    // the only evidence.
    vivo->cfg.BannerId.clear();
    vivo->showBanner();
    RunFor(0.5);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "VIVO 没有配置横幅广告位id(BannerId为空),不显示横幅广告"));
    EXPECT_EQ(Count("new UnifiedVivoBannerAd"), 0);
}

}  // namespace
}  // namespace Brisk::test
