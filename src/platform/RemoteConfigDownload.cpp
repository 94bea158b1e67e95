/*
 * Downloads the configuration files and selects the ad mode. initConfig reads the launch options
 * before it awaits requestADConfig, because the mode selection depends on query.
 * requestCommonConfig and getCurArea form a second chain: the latter takes its address from the
 * commonConf that the former stored, so it has to run afterwards.
 */
#include <json/writer.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/UrlEncode.h"
#include "engine/io/WebRequest.h"
#include "platform/AdapterBase.h"
#include "platform/RemoteConfig.h"

namespace Brisk {

namespace {
const engine::WebHeaders kTextPlain{{"Content-Type", "text/plain"}};

// Without a platform config the name is empty, which CompareVersion does not treat as equal to
// anything.
std::string VersionName(AdapterBase& adapter) {
    const PlatformConfig* cfg = adapter.config();
    return cfg ? cfg->VersionName : std::string();
}

std::string Compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// The file's URL as the adapter builds it, with its Chinese folder or file names encoded.
engine::WebRequest GetConfigFile(const std::string& url) {
    return engine::WebRequest::Get(engine::UrlEncodePath(url), kTextPlain);
}
}  // namespace

engine::Routine RemoteConfig::initConfig(AdapterBase& adapter) {
    // Filled only while empty, so a folder set beforehand takes precedence over the build's.
    if (ConfigUrl.empty())
        if (const PlatformConfig* cfg = adapter.config()) ConfigUrl = cfg->ConfigUrl;
    engine::Log::Error("当前游戏版本号:" + VersionName(adapter));
    ReadLaunchOptions(adapter);
    co_await requestADConfig(adapter);
}

void RemoteConfig::ReadLaunchOptions(AdapterBase& adapter) {
    const std::string text = adapter.getLaunchOptions();
    engine::Log::Info("LaunchOptions string:" + text);
    Json::Value options;
    std::string error;
    // Options that don't parse as an object, or that lack a query, leave the query as it was.
    if (!ParseConfigText(text, options, error)) return;
    if (!options.isMember("query")) return;
    const Json::Value& q = options["query"];
    // A query of another type becomes null, which the isObject checks of its readers turn away.
    query = q.isObject() ? q : Json::Value();
    engine::Log::Info("启动参数query:" + Compact(q));
}

engine::Routine RemoteConfig::requestADConfig(AdapterBase& adapter) {
    const engine::WebResponse r = co_await GetConfigFile(adapter.getConfigUrl());
    // Stands when the request fails; the configuration already in memory is then kept and its
    // ADMode_Normal used.
    std::string key = "ADMode_Normal";
    if (!r.ok()) {
        engine::Log::Error("conf Error:" + r.error +
                           (ConfigUrl.empty() ? " (no configuration server set)" : ""));
    } else {
        std::string error;
        Json::Value parsed;
        if (ParseConfigText(r.body, parsed, error)) {
            config = std::move(parsed);
            // The warnings belonged to the replaced configuration, so the new one may warn about
            // the same keys again.
            mWarned.clear();
        } else {
            engine::Log::Error("conf Error:" + error);
        }
        // Also reached when the body did not parse: the mode is then selected from the
        // configuration still in memory.
        key = SelectModeKey(VersionName(adapter));
    }
    // A mode name without an object behind it gives an empty ad mode.
    adConf = getConfig(key, Json::Value(Json::objectValue));
    engine::Log::Info("conf ad mode:" + key);
}

// The order matters: when both versions equal the game's, ADMode_Check wins. For the paid mode
// only the presence of "mailiang" counts, not its value.
std::string RemoteConfig::SelectModeKey(const std::string& versionName) const {
    if (CompareVersion(getConfig("Check_version", ""), versionName) == 0) return "ADMode_Check";
    if (CompareVersion(getConfig("Test_version", ""), versionName) == 0) return "ADMode_Test";
    const bool paid = query.isObject() && query.isMember("mailiang");
    return getConfig(paid ? "ADModeMaiLiang" : "ADMode", "");
}

engine::Routine RemoteConfig::requestCommonConfig(AdapterBase& adapter) {
    co_await FetchInto(adapter.getCommonUrl(), commonConf, "commonConf Error:");
}

engine::Routine RemoteConfig::getCurArea() {
    if (!commonConf) co_return;
    // as_const picks the operator that returns null for a missing key; the non-const one would
    // insert the key into commonConf.
    const Json::Value& address = std::as_const(*commonConf)["searchAddress"];
    if (!address.isString()) co_return;
    co_await FetchInto(address.asString(), areaConfig, "areaConfig Error:");
}

// Region files: the same request and format as the ad configuration, kept only when they parse.
engine::Routine RemoteConfig::FetchInto(std::string url, std::optional<Json::Value>& out,
                                        const char* errorLine) {
    // The url parameter is taken by value so that it lives in the coroutine across this wait. The
    // output is a reference and has to outlive the routine, as the members passed here do.
    const engine::WebResponse r = co_await GetConfigFile(url);
    Json::Value parsed;
    // Starts as the request's error for the case where parsing is skipped; a failed parse puts its
    // own reason here.
    std::string error = r.error;
    if (r.ok() && ParseConfigText(r.body, parsed, error))
        out = std::move(parsed);
    else
        engine::Log::Error(errorLine + error);
}

}  // namespace Brisk
