/*
 * Runs trackUCEvent against the fixture's server and judges it by the requests that server
 * recorded and by the log. SetUp points both the counter address and the callback address at that
 * one server, so a full report shows up there as two requests. The counter is asked first, and its
 * answer together with TrackPlayerCount decides whether the callback follows. Counter sets these
 * two inputs, and Callbacks counts the outcome.
 */
#include "platform/RemoteConfigFixture.h"

namespace Kiln::test {
namespace {

class AttributionTest : public RemoteConfigTest {
protected:
    void SetUp() override {
        RemoteConfigTest::SetUp();
        Brisk::RemoteConfig::PublisherServer = server.Url("");
        Brisk::RemoteConfig::UCCallbackServer = server.Url("");
        server.Serve("/callback/appapi", "{\"ok\":1}");
    }
    void Counter(int count, int everyNth) {
        server.Serve("/api/launchEventUctrackCount", "{\"uctrack_count\":" + std::to_string(count) + "}");
        Config().adConf["TrackPlayerCount"] = everyNth;
    }
    int Callbacks() const {
        int n = 0;
        // The search may match only at position 0, so this is a prefix test and requests to the
        // counter path are not counted.
        for (const auto& seen : server.Requests())
            n += seen.target.rfind("/callback/appapi?", 0) == 0;
        return n;
    }
};

TEST_F(AttributionTest, EveryNthPlayerIsReported) {
    struct Case {
        int count, everyNth;
        bool reported;
    };
    // A count is reported when it is a multiple of everyNth: 8 of 4 is, 3 of 4 is not. With
    // everyNth 0 there is nothing to divide by; count 0 is still reported and count 3 is not.
    const Case cases[] = {{0, 4, true}, {3, 4, false}, {4, 4, true}, {8, 4, true},
                          {3, 1, true}, {0, 0, true},  {3, 0, false}};
    Config().query["uctrackid"] = "t1";
    int expected = 0;
    for (const Case& c : cases) {
        Counter(c.count, c.everyNth);
        ASSERT_TRUE(Run(Config().trackUCEvent(67)));
        // The server keeps its requests from case to case, so the expectation is a running total
        // that reaches 5 after the seven cases.
        expected += c.reported;
        EXPECT_EQ(Callbacks(), expected) << "count " << c.count << " every " << c.everyNth;
    }
    EXPECT_TRUE(log.Contains("响应内容:{\"uctrack_count\":8}"));
    EXPECT_TRUE(log.Contains("响应内容:{\"ok\":1}"));
}

TEST_F(AttributionTest, TheTrackIdArrivesEncoded) {
    // Sent raw, the & would end the id and add a second type parameter.
    Config().query["uctrackid"] = "a b&type=1=x";
    Counter(4, 4);
    ASSERT_TRUE(Run(Config().trackUCEvent(67)));
    ASSERT_EQ(Callbacks(), 1);
    const std::string target = server.Requests().back().target;
    EXPECT_EQ(target.rfind("/callback/appapi?uctrackid=a%20b%26type%3D1%3Dx&type=67&event_time=", 0), 0u)
        << target;
    EXPECT_TRUE(log.Contains("trackUCEvent url:" + server.Url("") + "/callback/appapi?uctrackid=a%20b"));
}

TEST_F(AttributionTest, WithoutACampaignNothingIsSent) {
    ASSERT_TRUE(Run(Config().trackUCEvent(67)));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "当前用户来源不是UC"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AttributionTest, ACounterFailureStopsTheReport) {
    Config().query["uctrackid"] = "t1";
    // Only the counter address is broken. The callback address still reaches the server, so a
    // report sent in spite of the failure would be counted.
    Brisk::RemoteConfig::PublisherServer = RefusedUrl("");
    ASSERT_TRUE(Run(Config().trackUCEvent(67)));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "请求失败：connection refused"));
    EXPECT_EQ(Callbacks(), 0);
}

TEST_F(AttributionTest, ACounterAnswerWithoutTheCountStops) {
    Config().query["uctrackid"] = "t1";
    // Valid JSON without uctrack_count. Read as 0 it would lead to a report, as the cases with
    // count 0 above do.
    server.Serve("/api/launchEventUctrackCount", "{\"other\":4}");
    ASSERT_TRUE(Run(Config().trackUCEvent(67)));
    EXPECT_EQ(Callbacks(), 0);
}

}  // namespace
}  // namespace Kiln::test
