/*
 * Loads an interstitial for one request at a time, shows it as soon as it is ready and queues the
 * requests that come in meanwhile. A non-null interstitialCallback marks the adapter as busy.
 * Close, failure, timeout and a missing ad unit id all end in answerInterstitial, which reports
 * the result and starts the next queued request through showInterstitialAd.
 */
#include "engine/core/Log.h"
#include "platform/AdapterVivoApk.h"
#include "platform/SDKUtil.h"
#include "platform/VivoClasses.h"
#include "platform/VivoListeners.h"

namespace Brisk {

void AdapterVivoApk::showInterstitialAd(AdCallback cb) {
    if (interstitialCallback) {
        engine::Log::Info("VIVO 插屏广告正在处理上一个请求,本次请求排队");
        mInterstitialWaiting.push_back(cb ? std::move(cb) : [](int, const std::string&) {});
        return;
    }
    // A null callback is replaced by an empty function, since a null one here would read as idle
    // and let a second request in.
    interstitialCallback = cb ? std::move(cb) : [](int, const std::string&) {};
    std::optional<std::string> id =
        nextId(config() ? config()->InterstitialId : std::vector<std::string>{}, interstitialAdIndex);
    if (!id) {
        engine::Log::Error("VIVO 没有配置插屏广告位id(InterstitialId为空),插屏广告不可用");
        answerInterstitial(AdCode_Failed, "没有配置插屏广告位id");
        return;
    }
    engine::JavaObject params = makeAdParams(*id, false);
    const int load = ++mInterstitialLoad;
    engine::JavaObject activity = VivoExpect(SDKUtil::GetCurrentActivity(), "currentActivity");
    _interstitialAd = VivoExpect(
        engine::JavaObject::New(VivoClasses::kInterstitialAd, {activity, params, interstitialListener(load)}),
        "UnifiedVivoInterstitialAd");
    VivoExpect(_interstitialAd.Call("loadVideoAd"), "loadVideoAd");
    // The limit covers loading only; once the ad is showing, it may stay open for longer.
    watchLoad([this, load] { return load == mInterstitialLoad && !mInterstitialShowing; },
              [this] {
                  engine::Log::Error("VIVO 插屏广告加载超时");
                  answerInterstitial(AdCode_Failed, "插屏广告加载超时");
              });
}

std::shared_ptr<engine::JavaProxy> AdapterVivoApk::interstitialListener(int load) {
    auto listener = std::make_shared<UnifiedVivoInterstitialAdListener>();
    listener->OnAdReady = [this, load] {
        if (load != mInterstitialLoad) return;
        mInterstitialShowing = true;
        VivoExpect(_interstitialAd.Call("showVideoAd", {SDKUtil::GetCurrentActivity().value}), "showVideoAd");
    };
    listener->OnAdFailed = [this, load](const std::string& message) {
        if (load == mInterstitialLoad) answerInterstitial(AdCode_Failed, message);
    };
    listener->OnAdClose = [this, load] {
        if (load == mInterstitialLoad) answerInterstitial(AdCode_Success, "插屏广告关闭");
    };
    return UnifiedVivoInterstitialAdListener::Proxy(listener, mLife);
}

void AdapterVivoApk::answerInterstitial(int code, const std::string& message) {
    ++mInterstitialLoad;  // whatever that ad says later is stale
    mInterstitialShowing = false;
    // Emptied before the call, so that the callback may itself request an ad. That request then
    // takes the slot, and the queue waits for its answer.
    AdCallback callback = std::exchange(interstitialCallback, nullptr);
    if (callback) callback(code, message);
    if (interstitialCallback || mInterstitialWaiting.empty()) return;
    AdCallback next = std::move(mInterstitialWaiting.front());
    mInterstitialWaiting.pop_front();
    showInterstitialAd(std::move(next));
}

}  // namespace Brisk
