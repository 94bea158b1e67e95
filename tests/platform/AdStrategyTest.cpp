// The strategy walk: which ads a list shows, in what order, and what it reports.
#include "platform/AdStrategy.h"

#include "platform/PlatformFixture.h"

namespace Kiln::test {
namespace {

using Answer = ScriptedAdapter::Answer;

class AdStrategyTest : public PlatformFixture {
protected:
    /// "success" or "fail:<message>", once per report.
    std::vector<std::string> Walk(const std::vector<std::string>& list, double seconds) {
        // The callbacks hold references to this local, so seconds has to cover the entire walk: a
        // report made after Walk returns would write into a destroyed vector. A walk that has not
        // reported by then yields an empty result.
        std::vector<std::string> reports;
        pm().showAd(
            "test", list, [&reports] { reports.push_back("success"); },
            [&reports](const std::string& msg) { reports.push_back("fail:" + msg); });
        Run(seconds);
        return reports;
    }
};

// Codes rank 2 (failure) over 1 (skip) over 0 (watched), and an equal code does not replace the
// message already kept. The answers 2 "first", 1 "skip", 2 "second" therefore report fail:first,
// and a 1 followed by a 0 still reports the skip. Custom and interstitial codes stay out of this
// ranking.
TEST_F(AdStrategyTest, HighestCodeWinsWithTheMessageOfItsFirstReport) {
    struct Case {
        const char* name;
        std::vector<std::string> list;
        std::deque<Answer> videos;
        std::deque<Answer> others;  // custom and interstitial answers
        std::string report;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"no strategy", {}, {}, {}, "success", {}},
        {"watched", {"rewardedAd"}, {{0, "ok"}}, {}, "success", {"showVideo"}},
        {"skipped",
         {"rewardedAd"},
         {{1, "观看完整视频才能获得奖励"}},
         {},
         "fail:观看完整视频才能获得奖励",
         {"showVideo"}},
        {"failure beats a skip",
         {"rewardedAd", "rewardedAd"},
         {{1, "skip"}, {2, "load"}},
         {},
         "fail:load",
         {"showVideo", "showVideo"}},
        {"the first of the highest",
         {"rewardedAd", "rewardedAd", "rewardedAd"},
         {{2, "first"}, {1, "skip"}, {2, "second"}},
         {},
         "fail:first",
         {"showVideo", "showVideo", "showVideo"}},
        {"watched after a skip still fails",
         {"rewardedAd", "rewardedAd"},
         {{1, "skip"}, {0, "ok"}},
         {},
         "fail:skip",
         {"showVideo", "showVideo"}},
        {"trimmed kinds, descriptions skipped",
         {" rewardedAd ", "启动进入游戏广告", "banner"},
         {{0, ""}},
         {},
         "success",
         {"showVideo"}},
        {"custom and interstitial never fail it",
         {"customAd", "interstitialAd"},
         {},
         {{2, "no fill"}, {2, "x"}},
         "success",
         {"showCustomAd", "showInterstitialAd"}},
        {"a custom run beside a rewarded video",
         {"customAd", "customAd", "rewardedAd"},
         {{0, ""}},
         {},
         "success",
         {"showCustomAd", "showVideo", "showCustomAd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ad->videos = c.videos;
        ad->customs = c.others;
        ad->interstitials = c.others;
        // The adapter is shared by the cases, so without this the calls of earlier cases would be
        // compared too.
        ad->calls.clear();
        // Comparing with a one-element vector checks the text and also that exactly one report was
        // made.
        EXPECT_EQ(Walk(c.list, 2.0), std::vector<std::string>{c.report});
        EXPECT_EQ(ad->calls, c.calls);
    }
}

TEST_F(AdStrategyTest, AnUnansweredRewardedVideoFailsOnceAtItsLimit) {
    // The true holds this answer back until Release().
    ad->videos = {{0, "late", true}};
    std::vector<std::string> reports;
    pm().showAd(
        "test", {"rewardedAd", "customAd"}, [&reports] { reports.push_back("success"); },
        [&reports](const std::string& msg) { reports.push_back("fail:" + msg); });
    // One second short of the limit here, then two more seconds below, so the timeout is bracketed
    // from both sides.
    Run(Brisk::PlatformManager::kRewardedWaitSeconds - 1.0);
    EXPECT_TRUE(reports.empty()) << "a video on screen is waited for";
    EXPECT_EQ(ad->Count("showCustomAd"), 0) << "later entries wait for the video";
    Run(2.0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("fail:"));
    EXPECT_EQ(ad->Count("showCustomAd"), 1);
    // The held answer has code 0, so a walk still listening would now add a success to the failure
    // already reported.
    ad->Release();
    Run(1.0);
    EXPECT_EQ(reports.size(), 1u) << "a late answer reports nothing more";
}

TEST_F(AdStrategyTest, AnUnansweredCustomAdDoesNotHoldItsRunForever) {
    ad->customs = {{0, "", true}};
    // Neither callback is given, so progress shows only in the adapter's call count: one custom ad
    // before the limit, the second after it.
    pm().showAd("test", {"customAd", "customAd"}, nullptr, nullptr);
    Run(Brisk::PlatformManager::kAdRunWaitSeconds - 1.0);
    EXPECT_EQ(ad->Count("showCustomAd"), 1);
    Run(2.0);
    EXPECT_EQ(ad->Count("showCustomAd"), 2);
}

TEST_F(AdStrategyTest, ASceneTakesItsListFromTheConfiguration) {
    engine::LogCapture log;
    pm().showAd("func_open", nullptr, nullptr);
    // The empty part between the two commas is gone from the logged strategy, while the
    // description entry stays in it and merely causes no adapter call.
    SetAdConf("func_open", "interstitialAd,,customAd,启动进入游戏广告");
    pm().showAd("func_open", nullptr, nullptr);
    Run(1.0);
    EXPECT_EQ(Scenes(log),
              (std::vector<std::string>{"func_open,没有配置广告策略",
                                        "func_open,策略:interstitialAd,customAd,启动进入游戏广告"}));
    EXPECT_EQ(ad->calls, (std::vector<std::string>{"showInterstitialAd", "showCustomAd"}));
}

TEST(AdStrategyText, SplitsAtCommasDroppingEmptyParts) {
    // Splitting drops empty parts but keeps blanks, so the second entry still starts with one;
    // TrimEntry removes blanks separately.
    EXPECT_EQ(Brisk::SplitStrategy(",customAd,, rewardedAd,"),
              (std::vector<std::string>{"customAd", " rewardedAd"}));
    EXPECT_TRUE(Brisk::SplitStrategy("").empty());
    EXPECT_EQ(Brisk::TrimEntry("  box "), "box");
}

}  // namespace
}  // namespace Kiln::test
