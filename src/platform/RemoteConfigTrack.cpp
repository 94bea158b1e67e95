/*
 * Reports a player whose launch query carries a uctrackid. trackUCEvent first asks a server for a
 * count, lets IsReportedPlayer decide from it, and only then sends the callback. It reads query
 * and adConf, so initConfig should have finished before it starts. A failed request is logged and
 * not retried.
 */
#include <json/reader.h>

#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/UrlEncode.h"
#include "engine/io/WebRequest.h"
#include "platform/PlatformConfig.h"
#include "platform/RemoteConfig.h"

namespace Brisk {

namespace {
// The member pointer names which host to take from the platform config. A non-empty override wins,
// and without a config the host is empty.
std::string Server(const std::string& override, std::string PlatformConfig::*field) {
    if (!override.empty()) return override;
    const PlatformConfig* cfg = PlatformConfig::Instance();
    return cfg ? cfg->*field : std::string();
}

std::string TextOf(const Json::Value& v) {
    return v.isString() ? v.asString() : v.toStyledString();
}

// The cast fixes the unit, since the clock's own tick differs between platforms.
std::int64_t UnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The counter says how many attributed players came before; every n-th one is reported.
bool IsReportedPlayer(const std::string& body, int n) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value answer;
    std::string error;
    if (!reader->parse(body.data(), body.data() + body.size(), &answer, &error) || !answer.isObject())
        return false;
    // A missing count reads as null, which is not integral, so the player is not reported.
    const Json::Value& count = answer["uctrack_count"];
    if (!count.isIntegral()) return false;
    const long long c = count.asLargestInt();
    // Zero is handled apart because it can't be a divisor; it lets only a count of 0 through. With
    // n = 4, counts 0, 4 and 8 are reported and 5 is not.
    return n == 0 ? c == 0 : c % n == 0;
}
}  // namespace

engine::Routine RemoteConfig::trackUCEvent(int type) {
    if (!query.isObject() || !query.isMember("uctrackid")) {
        engine::Log::Error("当前用户来源不是UC");
        co_return;
    }
    // Copied before the first wait, so a later change of query can't alter this report.
    const std::string trackId = TextOf(query["uctrackid"]);
    const engine::WebResponse counter = co_await engine::WebRequest::Get(
        Server(PublisherServer, &PlatformConfig::PublisherServer) + "/api/launchEventUctrackCount");
    if (!counter.ok()) {
        engine::Log::Error("请求失败：" + counter.error);
        co_return;
    }
    engine::Log::Info("响应内容:" + counter.body);
    if (!IsReportedPlayer(counter.body, getAdConfig("TrackPlayerCount", 4))) co_return;
    // The id is encoded because a "&" or "=" inside it would break up the query string.
    const std::string url = Server(UCCallbackServer, &PlatformConfig::UCCallbackServer) +
                            "/callback/appapi?uctrackid=" + engine::UrlEncodeValue(trackId) +
                            "&type=" + std::to_string(type) + "&event_time=" + std::to_string(UnixMillis());
    engine::Log::Info("trackUCEvent url:" + url);
    const engine::WebResponse reply = co_await engine::WebRequest::Get(url);
    if (reply.ok())
        engine::Log::Info("响应内容:" + reply.body);
    else
        engine::Log::Error("请求失败：" + reply.error);
}

}  // namespace Brisk
