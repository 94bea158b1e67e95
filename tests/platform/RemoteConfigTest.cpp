/*
 * Runs the configuration download from request to selected mode against a loopback server, and
 * checks which mode ends up active and what is logged. A test first sets the served file, the
 * build identity and the launch options, then Init() drives the routine to its end. The result is
 * read back through getAdConfig, mostly by the mode's "home" value. The failure tests cover bad
 * statuses, unparsable files, time and size limits and unreachable servers; the last test loads
 * the common and area files.
 */
#include <chrono>

#include "platform/RemoteConfigFixture.h"

namespace Kiln::test {
namespace {

struct SelectionCase {
    const char* name;
    const char* file;
    const char* gameVersion;
    const char* launchOptions;
    const char* expectedHome;  // the selected mode's "home", "" for an empty mode
};

// Each mode has a "home" of its own, so reading that one value tells which mode was selected.
const char* const kModes = R"('ADMode_Check': {'home': 'check'}, 'ADMode_Test': {'home': 'test'},
    'ModeA': {'home': 'a'}, 'ModeB': {'home': 'b'}, 'ADMode_Normal': {'home': 'normal'})";

// The keys come first and the comma is added here, so callers pass them without a trailing one.
// Keys that end in a "#" comment need a newline after it, or the comma and the modes that follow
// would be cut off with the comment.
std::string File(const std::string& keys) {
    return "{" + keys + ", " + kModes + "}";
}

class SelectionTest : public RemoteConfigTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, SelectsTheModeTheFileNames) {
    const SelectionCase& c = GetParam();
    server.Serve(kFilePath, File(c.file));
    adapter.identity.VersionName = c.gameVersion;
    adapter.launchOptions = c.launchOptions;
    ASSERT_TRUE(Init());
    EXPECT_EQ(Config().getAdConfig("home", std::string("")), c.expectedHome);
    // A file that names a mode it does not contain must not be logged as an error either.
    EXPECT_FALSE(log.Contains("conf Error"));
}

const char* const kPlain = "{'key':'value'}";
// The mailiang entry inside query is what makes ADModeMaiLiang count. With kPlain the same key in
// the file is ignored, as LiveMode shows.
const char* const kPaid = "{'query': {'mailiang': 1}}";

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionTest,
    ::testing::Values(
        SelectionCase{"CheckVersionWins", "'Check_version':'1.0.1','Test_version':'1.0.1','ADMode':'ModeA'",
                      "1.0.1", kPlain, "check"},
        SelectionCase{"TestVersionShortForm", "'Check_version':'','Test_version':'1.0','ADMode':'ModeA'",
                      "1.0.0", kPlain, "test"},
        SelectionCase{"LiveMode", "'Check_version':'9.9.9','ADMode':'ModeA','ADModeMaiLiang':'ModeB'",
                      "1.0.1", kPlain, "a"},
        SelectionCase{"PaidPlayers", "'ADMode':'ModeA','ADModeMaiLiang':'ModeB'", "1.0.1", kPaid, "b"},
        SelectionCase{"MissingModeIsEmpty", "'ADMode':'NoSuchMode'", "1.0.1", kPlain, ""},
        SelectionCase{"CommentsAndSingleQuotes", "# the live mode\n'ADMode':'ModeA' # A for all\n", "1.0.1",
                      kPlain, "a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, AnEmptyModeGivesNoAdsNoBannerAndOneSecondCooldown) {
    server.Serve(kFilePath, File("'ADMode':'NoSuchMode'"));
    ASSERT_TRUE(Init());
    // The selected mode has no keys, so each lookup returns the default passed in; the one second
    // cooldown is the 1 given below.
    EXPECT_EQ(Config().getAdConfig("func_open", std::string("")), "");
    EXPECT_FALSE(Config().getAdConfig("OpenBanner", false));
    EXPECT_EQ(Config().getAdConfig("CustomAdInterval", 1), 1);
    EXPECT_TRUE(Config().getAdSchedule("Interval").empty());
}

TEST_F(RemoteConfigTest, LaunchOptionsQueryIsKeptAndLogged) {
    adapter.launchOptions = "{'query': {'uctrackid': 'u1'}}";
    server.Serve(kFilePath, File("'ADMode':'ModeA'"));
    ASSERT_TRUE(Init());
    EXPECT_EQ(Config().query["uctrackid"].asString(), "u1");
    EXPECT_TRUE(log.Contains("LaunchOptions string:{'query'"));
    EXPECT_TRUE(log.Contains("启动参数query:"));
    // The game version is expected at error level although this download succeeds, so an error
    // entry alone does not mean a failure.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "当前游戏版本号:1.0.1"));
}

// A "#" inside a value cuts the line as anywhere else: the file no longer parses.
TEST_F(RemoteConfigTest, AHashInsideAStringIsACommentToo) {
    // Cutting at the "#" leaves the 'home' text and both objects unclosed. The embedded default
    // therefore stays in place and its demo mode is selected.
    server.Serve(kFilePath, "{'ADMode':'ModeA', 'ModeA': {'home': 'a#b'}}");
    ASSERT_TRUE(Init());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "conf Error:"));
    EXPECT_EQ(Config().getAdConfig("home", std::string("")), "customAd,rewardedAd,启动进入游戏广告");
}

struct FailureCase {
    const char* name;
    int status;
    const char* body;
    const char* errorText;  // in the "conf Error:" line
    const char* expectedHome;
};

class FailureTest : public RemoteConfigTest, public ::testing::WithParamInterface<FailureCase> {};

// A server failure takes ADMode_Normal of the configuration in memory; an unparsable file keeps
// that configuration and selects in it (the embedded default: the demo mode).
TEST_P(FailureTest, FallsBackAsTheFileFormatSays) {
    const FailureCase& c = GetParam();
    // Put into the configuration in memory so that the two kinds of failure give different
    // results: a bad status selects this mode, while an unparsable file still goes by ADMode.
    Config().config["ADMode_Normal"]["home"] = "normal";
    server.Serve(kFilePath, c.body, c.status);
    ASSERT_TRUE(Init());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("conf Error:") + c.errorText));
    EXPECT_EQ(Config().getAdConfig("home", std::string("")), c.expectedHome);
}

// The status decides before the body does: ServerError sends a valid object and still fails.
// NotAnObject is well-formed JSON, but an array at the top is treated like a file that does not
// parse.
INSTANTIATE_TEST_SUITE_P(Cases, FailureTest,
                         ::testing::Values(FailureCase{"NotFound", 404, "", "HTTP status 404", "normal"},
                                           FailureCase{"ServerError", 500, "{}", "HTTP status 500", "normal"},
                                           FailureCase{"Unparsable", 200, "{'ADMode': ", "",
                                                       "customAd,rewardedAd,启动进入游戏广告"},
                                           FailureCase{"NotAnObject", 200, "[1, 2]", "",
                                                       "customAd,rewardedAd,启动进入游戏广告"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, AStalledServerEndsAtTheTimeLimit) {
    StalledPort stalled;
    Brisk::RemoteConfig::ConfigUrl = stalled.Url("/");
    // The 0.3 s limit has to end the request well inside the 5 s that Run() waits. The 3 s bound
    // below leaves room for a slow machine.
    engine::WebRequest::Settings().totalTimeoutSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Init());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "conf Error:timed out"));
    EXPECT_EQ(Config().getAdConfig("home", std::string("")), "");
}

TEST_F(RemoteConfigTest, ABodyOverTheLimitIsAFailure) {
    engine::WebRequest::Settings().maxBodyBytes = 1024;
    // The file is well formed and names ModeA, but its 4096 padding characters exceed the limit of
    // 1024 bytes, so the mode must not be taken from it.
    server.Serve(kFilePath, File("'ADMode':'ModeA', 'pad': '" + std::string(4096, 'x') + "'"));
    ASSERT_TRUE(Init());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "conf Error:too large"));
    EXPECT_EQ(Config().getAdConfig("home", std::string("")), "");
}

TEST_F(RemoteConfigTest, ARefusedPortIsAFailure) {
    Brisk::RemoteConfig::ConfigUrl = RefusedUrl("/");
    ASSERT_TRUE(Init());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "conf Error:connection refused"));
}

TEST_F(RemoteConfigTest, WithoutAServerTheDownloadFailsInTheFirstFrame) {
    Brisk::RemoteConfig::ConfigUrl.clear();
    // Started by hand instead of through Run(), since the routine has to be finished when Start
    // returns, before the engine has run a frame.
    const engine::RoutineHandle h =
        engine::RoutineScheduler::Instance().Start(nullptr, Config().initConfig(adapter));
    EXPECT_FALSE(engine::RoutineScheduler::Instance().IsRunning(h));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "conf Error:"));
    EXPECT_TRUE(log.Contains("no configuration server"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RemoteConfigTest, AChineseFolderNameIsSentEncoded) {
    // With the English name empty, the folder in the path comes from ProjectName.
    adapter.identity.ProjectNameEn.clear();
    adapter.identity.ProjectName = "砖窑 弹球";
    server.Serve("/砖窑 弹球/com.kilngames.kiln.json", File("'ADMode':'ModeA'"));
    ASSERT_TRUE(Init());
    EXPECT_EQ(Config().getAdConfig("home", std::string("")), "a");
    ASSERT_EQ(server.Requests().size(), 1u);
    // The path is sent as percent-encoded UTF-8: the first character becomes the three bytes E7 A0
    // 96, and the space becomes %20, not a plus sign.
    EXPECT_EQ(server.Requests()[0].target,
              "/%E7%A0%96%E7%AA%91%20%E5%BC%B9%E7%90%83/com.kilngames.kiln.json");
    EXPECT_EQ(server.Requests()[0].contentType, "text/plain");
}

}  // namespace
}  // namespace Kiln::test

namespace Kiln::test {
namespace {

TEST_F(RemoteConfigTest, RegionFilesLoadWhenAsked) {
    server.Serve("/area.json", "{'region': 'north'}");
    server.Serve("/通用区域屏蔽.json",
                 "{'searchAddress': '" + server.Url("/area.json") + "'} # where to ask");
    // The common file has to be loaded first, because its searchAddress tells getCurArea where to
    // ask.
    ASSERT_TRUE(Run(Config().requestCommonConfig(adapter)));
    ASSERT_TRUE(Config().commonConf.has_value());
    ASSERT_TRUE(Run(Config().getCurArea()));
    ASSERT_TRUE(Config().areaConfig.has_value());
    EXPECT_EQ((*Config().areaConfig)["region"].asString(), "north");
    // The same address now fails, which shows that a second call sends a new request and does not
    // reuse the earlier answer.
    server.Serve("/area.json", "", 500);
    ASSERT_TRUE(Run(Config().getCurArea()));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "areaConfig Error:HTTP status 500"));
}

}  // namespace
}  // namespace Kiln::test
