/*
 * Checks how values are read out of a remote configuration that is already in memory, and how
 * version texts are split and compared, with no server or engine running. The fixture works on the
 * shared RemoteConfig instance and resets it around each test. Mode() parses a text with the same
 * parser and stores it as the current mode, after which the typed lookups are tried on it. The
 * version functions are static and go through tables of cases.
 */
#include <gtest/gtest.h>
#include <json/reader.h>

#include "engine/core/Log.h"
#include "platform/RemoteConfig.h"

namespace {

using Brisk::RemoteConfig;

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override { rc.Reset(); }
    void TearDown() override { rc.Reset(); }

    // A mode from a file text, as a download would leave it.
    void Mode(const std::string& text) {
        std::string error;
        Json::Value file;
        // The text becomes the value of a key M, so callers pass just the mode's own object.
        ASSERT_TRUE(RemoteConfig::ParseConfigText("{'M': " + text + "}", file, error)) << error;
        rc.adConf = file["M"];
    }

    RemoteConfig& rc = RemoteConfig::Instance();
    engine::LogCapture log;
};

TEST_F(LookupTest, TheEmbeddedDefaultReadsAsItIsWritten) {
    EXPECT_EQ(rc.getConfig("TrackVideoCount", 0), 3);  // written as the text "3"
    EXPECT_EQ(rc.getConfig("ADMode", ""), "ADMode_Demo");
    const Json::Value demo = rc.getConfig("ADMode_Demo", Json::Value(Json::objectValue));
    EXPECT_EQ(demo["home"].asString(), "customAd,rewardedAd,启动进入游戏广告");
    EXPECT_NE(rc.getConfig("!!说明", ""), "");
    EXPECT_EQ(rc.getAdConfig("home", std::string("none")), "none");  // no mode before a download
}

TEST_F(LookupTest, WrongTypesGiveTheDefaultWithOneWarningPerKey) {
    Mode("{'CustomAdInterval': 'soon', 'OpenBanner': 1, 'home': 7, 'Interval': {'a': 1}, 'ok': '12'}");
    rc.config["ADMode"] = Json::Value(Json::arrayValue);
    // Three rounds of six lookups make 18 failed reads, yet only five keys are involved, so five
    // warnings are expected.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rc.getAdConfig("CustomAdInterval", 1), 1);
        EXPECT_FALSE(rc.getAdConfig("OpenBanner", false));
        EXPECT_EQ(rc.getAdConfig("home", std::string("")), "");
        EXPECT_TRUE(rc.getAdConfig("Interval", Json::Value(Json::arrayValue)).empty());
        EXPECT_EQ(rc.getConfig("ADMode", "x"), "x");
        EXPECT_TRUE(rc.getConfig("ADMode", Json::Value(Json::objectValue)).empty());
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 5);  // ADMode warns once for both of its types
    EXPECT_EQ(rc.getAdConfig("ok", 0), 12);
    EXPECT_EQ(rc.getAdConfig("missing", 9), 9);
    // The count has not moved: the text '12' converts to a number, and a missing key gives the
    // default silently.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 5);
}

TEST_F(LookupTest, ScheduleKeepsWellFormedPairsInFileOrder) {
    // Three of the six entries are dropped with a warning each: 'bad' is no pair, [5] has no name
    // and [2, 3] has a number for its name. The text '30' is read as 30, and -1 is kept as a time.
    Mode("{'Interval': [[60, 'customAd'], 'bad', [5], ['30', 'box'], [2, 3], [-1, 'rewardedAd']]}");
    const auto schedule = rc.getAdSchedule("Interval");
    const std::vector<std::pair<int, std::string>> expected{
        {60, "customAd"}, {30, "box"}, {-1, "rewardedAd"}};
    EXPECT_EQ(schedule, expected);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
}

struct VersionCase {
    const char* a;
    const char* b;
    int compare;
};

// Missing parts count as 0 and a fourth part is ignored. A part that cannot be read gives -1 on
// whichever side it stands, as "1.a.0" and "1.x" show, so swapping the arguments does not always
// flip the sign.
TEST(CompareVersionTest, FollowsMajorMinorPatch) {
    const VersionCase cases[] = {
        {"", "", -1},           {"", "1.0.1", -1},       {"1.0.1", "", -1},      {"1", "1.0.0", 0},
        {"1.0", "1.0.0", 0},    {"1.0.1.9", "1.0.1", 0}, {"1.0.1", "1.0.2", -1}, {"1.0.10", "1.0.9", 1},
        {"2", "1.99.99", 1},    {"1.a.0", "1.0.0", -1},  {"1.0.0", "1.x", -1},   {"1..1", "1.0.1", -1},
        {" 1.0.1", "1.0.1", 0}, {"1.0.", "1.0.0", -1},   {"+1.0.1", "1.0.1", 0}, {"-1.0", "0.0", -1},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(RemoteConfig::CompareVersion(c.a, c.b), c.compare)
            << '"' << c.a << "\" vs \"" << c.b << '"';
}

TEST(GetVersionTest, SetsThePartsItCouldRead) {
    struct Case {
        const char* text;
        bool ok;
        int major, minor, patch;
    };
    // Reading stops at the first bad part: "1.x.3" keeps major 1, and its 3 does not reach patch.
    // A number too large for an int counts as unreadable.
    const Case cases[] = {{"", false, 0, 0, 0},      {"7", true, 7, 0, 0},
                          {"1.2", true, 1, 2, 0},    {"1.2.3.4", true, 1, 2, 3},
                          {"1.x.3", false, 1, 0, 0}, {"1.2.x", false, 1, 2, 0},
                          {"x", false, 0, 0, 0},     {"99999999999", false, 0, 0, 0}};
    for (const Case& c : cases) {
        // No case expects -9, so a part that the function left untouched would show up, even where
        // it returns false.
        int major = -9, minor = -9, patch = -9;
        EXPECT_EQ(RemoteConfig::GetVersion(c.text, major, minor, patch), c.ok) << c.text;
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
        EXPECT_EQ(patch, c.patch) << c.text;
    }
}

}  // namespace
