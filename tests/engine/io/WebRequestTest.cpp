/*
 * Runs web requests against servers inside the test process, a temporary file and a port that
 * never answers. A request is started, then engine frames are run until it reports done or a time
 * limit passes, and its response is inspected. Settings, the in-flight count and shutdown belong
 * to the request class as a whole, so what one test leaves behind could reach the next.
 */
#include "engine/io/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "fixtures/LoopbackServer.h"
#include "fixtures/RunUntil.h"

namespace {

using engine::WebRequest;
using engine::WebResponse;
using Kiln::test::RunUntil;

class WebRequestTest : public ::testing::Test {
protected:
    // The settings are shared by all requests; resetting them here keeps a test's changes from
    // leaking into later ones.
    void TearDown() override { engine::WebRequest::Settings() = {}; }

    engine::Engine mEngine;
};

// A routine's view of a request: it waits and keeps what arrived.
engine::Routine Fetch(std::string url, WebResponse& out, bool& done) {
    engine::WebHeaders headers{{"Content-Type", "text/plain"}};
    // The url and headers are moved into the call, while out and done are references held across
    // the wait, so the caller's variables must outlive the routine.
    out = co_await WebRequest::Get(std::move(url), std::move(headers));
    // Set after the response is stored, so a true flag means that out is filled.
    done = true;
}

TEST_F(WebRequestTest, ARoutineAwaitsTheBodyWithItsHeadersSent) {
    Kiln::test::LoopbackServer server;
    server.Serve("/conf.json", "{\"a\":1}");
    WebResponse response;
    bool done = false;
    engine::RoutineScheduler::Instance().Start(nullptr, Fetch(server.Url("/conf.json"), response, done));
    EXPECT_FALSE(done);  // never answered within the starting frame
    ASSERT_TRUE(RunUntil(mEngine, [&] { return done; }));
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"a\":1}");
    // A fatal check, because the next line indexes the first entry and must not run on an empty
    // list.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].contentType, "text/plain");
}

TEST_F(WebRequestTest, FileUrlsAreRead) {
    const auto file = std::filesystem::temp_directory_path() / "kiln-web-request-test.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the request reads it.
    std::ofstream(file) << "{'k':2}";
    WebRequest request = WebRequest::Get("file://" + file.string());
    ASSERT_TRUE(RunUntil(mEngine, [&] { return request.IsDone(); }));
    EXPECT_TRUE(request.Response().ok()) << request.Response().error;
    EXPECT_EQ(request.Response().body, "{'k':2}");
    std::filesystem::remove(file);
}

TEST_F(WebRequestTest, ATextWithoutSchemeFailsAtOnce) {
    WebRequest request = WebRequest::Get("KilnBalls/com.kilngames.kiln.json");
    // No frame has run yet: the failure is already present when Get returns.
    ASSERT_TRUE(request.IsDone());
    EXPECT_NE(request.Response().error.find("not an absolute URL"), std::string::npos);
}

TEST_F(WebRequestTest, ShutdownEndsAStalledRequestPromptlyAndDeliversNothing) {
    Kiln::test::StalledPort stalled;
    WebRequest request = WebRequest::Get(stalled.Url());
    // The condition never holds, so this just runs frames until the 0.1 limit, leaving the request
    // in flight.
    RunUntil(
        mEngine, [] { return false; }, 0.1);
    EXPECT_EQ(WebRequest::InFlight(), 1u);
    const auto start = std::chrono::steady_clock::now();
    WebRequest::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(WebRequest::InFlight(), 0u);
    // These frames would deliver a late answer if one were still queued. The abandoned request
    // stays not done, so code that waits for it must not count on an end.
    mEngine.RunFrames(3, 1.f / 60.f);
    EXPECT_FALSE(request.IsDone());
    // The network thread starts again for the next request.
    Kiln::test::LoopbackServer server;
    server.Serve("/x", "y");
    WebRequest again = WebRequest::Get(server.Url("/x"));
    ASSERT_TRUE(RunUntil(mEngine, [&] { return again.IsDone(); }));
    EXPECT_EQ(again.Response().body, "y");
}

}  // namespace

namespace {

// A TLS server on 127.0.0.1 whose certificate nobody vouches for (tests/fixtures/data holds the
// test-only key): a request must refuse it.
TEST_F(WebRequestTest, AnUntrustedCertificateIsRefused) {
    const std::string data = KILN_TEST_DATA_DIR;
    httplib::SSLServer tls((data + "/loopback-cert.pem").c_str(), (data + "/loopback-key.pem").c_str());
    ASSERT_TRUE(tls.is_valid());
    tls.set_keep_alive_max_count(1);
    tls.Get("/conf.json",
            [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "text/plain"); });
    // Binding happens before the serving thread starts, so the port is known and the URL can be
    // built without waiting for that thread.
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { tls.listen_after_bind(); });
    WebRequest request = WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/conf.json");
    // The result is kept and asserted only after the join. A failed ASSERT returns from the test
    // at once, and destroying a thread that is still joinable terminates the process.
    const bool done = RunUntil(mEngine, [&] { return request.IsDone(); });
    tls.stop();
    serving.join();
    ASSERT_TRUE(done);
    EXPECT_FALSE(request.Response().ok());
    EXPECT_NE(request.Response().error.find("certificate"), std::string::npos) << request.Response().error;
    EXPECT_TRUE(request.Response().body.empty());
}

}  // namespace
