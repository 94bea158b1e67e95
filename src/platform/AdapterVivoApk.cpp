/*
 * Connects the adapter interface to the vivo SDK through a Java bridge. init reports the privacy
 * consent first, then starts the ad SDK, waits a limited time for its answer and creates the first
 * rewarded ad. Small builders make the SDK's parameter objects, nextId rotates through ad ids, and
 * watchLoad sets a deadline on a load. The deadline routines are kept in mRoutines so that the
 * destructor can stop them.
 */
#include "platform/AdapterVivoApk.h"

#include <cstdio>

#include "engine/bridge/JavaClass.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "platform/MainThreadProxy.h"
#include "platform/RemoteConfig.h"
#include "platform/SDKUtil.h"
#include "platform/VivoClasses.h"
#include "platform/VivoListeners.h"

namespace Brisk {

namespace {
constexpr float kInitPollSeconds = 0.5f;
constexpr int kBannerRefreshSeconds = 30;

/// Percent-encodes everything but the unreserved characters of a URL query value.
std::string PercentEncode(const std::string& text) {
    std::string out;
    // Read as unsigned because isalnum is undefined for negative values other than EOF. Text in
    // UTF-8 is encoded byte by byte.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero: a space becomes %20.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}
}  // namespace

AdapterVivoApk::AdapterVivoApk() = default;

AdapterVivoApk::~AdapterVivoApk() {
    // The waiting routines hold callbacks that may refer to this adapter, so they must not wake
    // after it is gone.
    for (engine::RoutineHandle handle : mRoutines)
        engine::RoutineScheduler::Instance().Stop(handle);
}

engine::Routine AdapterVivoApk::init() {
    // Counts the answers still due. It is shared with both callbacks, so one that arrives after
    // the wait gave up still writes to live memory and not to a finished coroutine's frame.
    auto surplusCnt = std::make_shared<int>(1);
    engine::JavaClass unionSdk(VivoClasses::kUnionSdk);
    VivoExpect(unionSdk.CallStatic("onPrivacyAgreed", {SDKUtil::GetApplicationContext().value}),
               "onPrivacyAgreed");
    engine::Log::Info("VIVO VivoUnionSDK SDK初始化成功");
    vivoAdManager =
        VivoExpect(engine::JavaClass(VivoClasses::kAdManager).CallStatic("getInstance"), "getInstance");
    engine::Log::Info("VIVO 准备初始化广告SDK");
    engine::JavaObject adConfig = makeInitAdParams(config() ? config()->AdAppId : std::string(), true);
    auto callback = std::make_shared<VInitAdCallback>();
    callback->OnSuccess = [surplusCnt] { --*surplusCnt; };
    callback->OnFailure = [surplusCnt](const std::string&) { --*surplusCnt; };
    VivoExpect(vivoAdManager.Call("init", {SDKUtil::GetApplication().value, adConfig,
                                           VInitAdCallback::Proxy(callback, mLife)}),
               "VivoAdManager.init");
    // Success and failure both end the wait; so does the time limit, as a failure would.
    for (float waited = 0.f; *surplusCnt > 0; waited += kInitPollSeconds) {
        // waited adds up the planned half-second steps, not measured time. A limit of 1.2 seconds
        // would end the wait after three steps, at 1.5.
        if (waited >= kInitTimeoutSeconds) {
            engine::Log::Error("VIVO 广告SDK初始化超时,继续启动");
            break;
        }
        engine::Log::Info("VIVO 等待广告SDK初始化");
        co_await engine::WaitRealtime{kInitPollSeconds};
    }
    // Also reached after a failure or a timeout, so a rewarded ad is tried in those cases too.
    _rewardedAdRetryCnt = 0;
    _createRewardedAd(false);
}

engine::JavaObject AdapterVivoApk::makeInitAdParams(const std::string& appId, bool isDebug) {
    engine::Log::Info("VIVO 准备生成广告SDK初始化参数");
    engine::JavaObject builder =
        VivoExpect(engine::JavaObject::New(VivoClasses::kConfigBuilder), "VAdConfig$Builder");
    VivoExpect(builder.Call("setMediaId", {appId}), "setMediaId");
    VivoExpect(builder.Call("setDebug", {isDebug}), "setDebug");
    return VivoExpect(builder.Call("build"), "VAdConfig$Builder.build");
}

engine::JavaObject AdapterVivoApk::makeAdParams(const std::string& posId, bool banner) {
    engine::JavaObject builder =
        VivoExpect(engine::JavaObject::New(VivoClasses::kParamsBuilder, {posId}), "AdParams$Builder");
    VivoExpect(builder.Call("setWxAppid", {"传入自己的微信appid"}), "setWxAppid");
    if (banner)
        VivoExpect(builder.Call("setRefreshIntervalSeconds", {kBannerRefreshSeconds}),
                   "setRefreshIntervalSeconds");
    return VivoExpect(builder.Call("build"), "AdParams$Builder.build");
}

std::optional<std::string> AdapterVivoApk::nextId(const std::vector<std::string>& ids, int& index) {
    if (ids.empty()) return std::nullopt;
    // index only grows and the modulo wraps it: with three ids an index of 4 picks the second. It
    // must not be negative, as the cast would turn it into a huge number.
    const std::string& id = ids[static_cast<std::size_t>(index) % ids.size()];
    ++index;
    return id;
}

void AdapterVivoApk::watchLoad(std::function<bool()> stillLoading, std::function<void()> onExpiry) {
    auto& scheduler = engine::RoutineScheduler::Instance();
    // Handles of finished deadlines are dropped with each new one, which keeps the list from
    // growing with the number of loads.
    std::erase_if(mRoutines, [&](engine::RoutineHandle h) { return !scheduler.IsRunning(h); });
    mRoutines.push_back(scheduler.Start(nullptr, loadDeadline(std::move(stillLoading), std::move(onExpiry))));
}

// Both functions are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the wait.
engine::Routine AdapterVivoApk::loadDeadline(std::function<bool()> stillLoading,
                                             std::function<void()> onExpiry) {
    co_await engine::WaitRealtime{kLoadTimeoutSeconds};
    // A load that was answered in time does not stop this routine, which wakes anyway and asks.
    // The test must therefore recognise its own load, or an old deadline would expire a newer one.
    if (stillLoading()) onExpiry();
}

std::string AdapterVivoApk::getCommonUrl() {
    return RemoteConfig::ConfigUrl + "VIVO区域屏蔽.json";
}

std::string AdapterVivoApk::getPrivacyUrl() {
    const PlatformConfig* cfg = config();
    if (!cfg) return {};
    // Encoded so that the id stays one query value: "a&b" becomes a%26b and starts no second
    // parameter.
    return cfg->PublisherServer + "/api/vivo_yszc.html?projectId=" + PercentEncode(cfg->ProjectID);
}

void AdapterVivoApk::exitGame() {
    engine::JavaObject activity = VivoExpect(SDKUtil::GetCurrentActivity(), "currentActivity");
    auto callback = std::make_shared<VivoExitCallback>();
    VivoExpect(engine::JavaClass(VivoClasses::kUnionSdk)
                   .CallStatic("exit", {activity, VivoExitCallback::Proxy(callback, mLife)}),
               "VivoUnionSDK.exit");
}

}  // namespace Brisk
