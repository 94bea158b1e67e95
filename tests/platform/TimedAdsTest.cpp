// Timed ads (seconds of running time) and click ads (coin-paid upgrades).
#include <map>

#include "platform/PlatformFixture.h"

namespace Kiln::test {
namespace {

class TimedAdsTest : public PlatformFixture {};

TEST_F(TimedAdsTest, CrossedMultiplesFireInListOrderSeveralInOneFrame) {
    SetAdConf("Interval",
              Table({{30, "customAd"}, {60, "interstitialAd"}, {0, "customAd"}, {-30, "customAd"}}));
    StartRunning();
    engine::LogCapture log;
    std::map<std::int64_t, std::vector<std::string>> byFrame;
    // 3660 frames are 61 s at 60 frames a second, so multiples of 30 come up twice and 60 once,
    // and the run ends well before 90 s.
    for (int i = 0; i < 61 * 60; ++i) {
        log.Clear();
        Frame();
        // Keying by frame number shows which ads came out together: ads of one frame share a
        // vector in firing order, while a second ad that slipped to the next frame would add a
        // third key.
        for (const std::string& scene : Scenes(log))
            if (scene.find("间隔") != std::string::npos) byFrame[engine::Time::FrameCount()].push_back(scene);
    }
    ASSERT_EQ(byFrame.size(), 2u);
    EXPECT_EQ(byFrame.begin()->second, std::vector<std::string>{"30秒间隔广告,策略:customAd"});
    EXPECT_EQ(byFrame.rbegin()->second,
              (std::vector<std::string>{"30秒间隔广告,策略:customAd", "60秒间隔广告,策略:interstitialAd"}));
    EXPECT_NEAR(static_cast<double>(byFrame.rbegin()->first - byFrame.begin()->first) / 60.0, 30.0, 0.05);
}

TEST_F(TimedAdsTest, TablesSkipMalformedRowsAndKeepTheFirstOfARepeat) {
    Json::Value rows = Table({{30, "customAd"}, {30, "interstitialAd"}});
    Json::Value text(Json::arrayValue);
    text.append("45");
    text.append("customAd");
    rows.append(text);
    rows.append(Json::Value("60,customAd"));
    Json::Value shortRow(Json::arrayValue);
    shortRow.append(90);
    rows.append(shortRow);
    SetAdConf("Interval", rows);
    // Opened before StartRunning so that the warnings given during the start are counted. Of the
    // five rows, the repeated 30, the bare string and the one-element row each cost a warning; the
    // text "45" is accepted as the number 45.
    engine::LogCapture log;
    StartRunning();
    EXPECT_EQ(pm().intervalDict,
              (std::vector<std::pair<int, std::string>>{{30, "customAd"}, {45, "customAd"}}));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
}

TEST_F(TimedAdsTest, NothingIsTimedWhilePaused) {
    SetAdConf("Interval", Table({{30, "customAd"}}));
    StartRunning();
    pm().pause();
    const int updates = ad->updates;
    // 40 s is longer than the 30 s interval, so an ad would fall due here if paused time counted.
    Run(40.0);
    EXPECT_EQ(ad->Count("showCustomAd"), 0);
    EXPECT_EQ(ad->updates, updates);
    pm().resume();
    Run(1.0);
    EXPECT_GT(ad->updates, updates);
    EXPECT_EQ(ad->Count("pause"), 1);
    EXPECT_EQ(ad->Count("resume"), 2);
}

TEST_F(TimedAdsTest, ClickAdsFireOnMultiplesOfTheirDivisor) {
    struct Case {
        const char* name;
        Json::Value table;
        std::map<int, std::vector<int>> fired;  // tap -> divisors, in list order
    };
    std::map<int, std::vector<int>> everyTap;
    for (int tap = 1; tap <= 30; ++tap)
        everyTap[tap] = {-1};
    // Divisors 5 and 6 first meet at tap 30, where both fire in table order. Taps without an ad
    // have no key at all.
    const Case cases[] = {
        {"5 and 6",
         Table({{5, "customAd"}, {6, "interstitialAd"}}),
         {{5, {5}},
          {6, {6}},
          {10, {5}},
          {12, {6}},
          {15, {5}},
          {18, {6}},
          {20, {5}},
          {24, {6}},
          {25, {5}},
          {30, {5, 6}}}},
        {"-1 fires on every tap", Table({{-1, "customAd"}}), everyTap},
        {"0 and other negatives never", Table({{0, "customAd"}, {-3, "customAd"}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each table starts the tap count at 1 again, which the log check
        // below relies on.
        TearDown();
        SetUp();
        SetAdConf("Click", c.table);
        StartRunning();
        std::map<int, std::vector<int>> fired;
        for (int tap = 1; tap <= 30; ++tap) {
            engine::LogCapture log;
            pm().addClickTimes();
            EXPECT_TRUE(log.Contains("点击次数:" + std::to_string(tap)));
            for (const std::string& scene : Scenes(log))
                fired[tap].push_back(std::stoi(scene));
            EXPECT_TRUE(fired[tap].empty() || Scenes(log)[0].find("次点击广告,策略:") != std::string::npos);
            // Reading fired[tap] in the check above creates an empty entry, which would make the
            // map differ from the expected one.
            if (fired[tap].empty()) fired.erase(tap);
        }
        EXPECT_EQ(fired, c.fired);
    }
}

}  // namespace
}  // namespace Kiln::test
