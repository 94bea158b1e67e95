#include "engine/core/Log.h"
#include "platform/AdapterVivoApk.h"
#include "platform/SDKUtil.h"
#include "platform/VivoClasses.h"
#include "platform/VivoListeners.h"

namespace Brisk {

void AdapterVivoApk::showCustomAd(engine::Vec3, engine::Vec2, AdCallback cb) {
    // A new native ad replaces the previous one, which is answered first: code 0 when its view
    // was on screen (it ran and is closed now), 2 when it never showed.
    if (_nativeView) {
        VivoDestroyOnUiThread(std::exchange(_nativeView, {}));
        answerCustom(AdCode_Success, "原生广告被新的原生广告替换");
    } else if (mCustomCallback) {
        answerCustom(AdCode_Failed, "原生广告被新的原生广告请求取代");
    }
    mCustomCallback = cb ? std::move(cb) : [](int, const std::string&) {};
    std::optional<std::string> id =
        nextId(config() ? config()->CustomId : std::vector<std::string>{}, customAdIndex);
    if (!id) {
        engine::Log::Error("VIVO 没有配置原生广告位id(CustomId为空),原生广告不可用");
        answerCustom(AdCode_Failed, "没有配置原生广告位id");
        return;
    }
    engine::JavaObject params = makeAdParams(*id, false);
    const int load = ++mNativeLoad;
    engine::JavaObject activity = VivoExpect(SDKUtil::GetCurrentActivity(), "currentActivity");
    _nativeAd =
        VivoExpect(engine::JavaObject::New(VivoClasses::kNativeAd, {activity, params, nativeListener(load)}),
                   "UnifiedVivoNativeExpressAd");
    VivoExpect(_nativeAd.Call("loadAd"), "loadAd");
    watchLoad([this, load] { return load == mNativeLoad && !mNativeShowing; },
              [this] {
                  engine::Log::Error("VIVO 原生广告加载超时");
                  answerCustom(AdCode_Failed, "原生广告加载超时");
              });
}

std::shared_ptr<engine::JavaProxy> AdapterVivoApk::nativeListener(int load) {
    auto listener = std::make_shared<UnifiedVivoNativeExpressAdListener>();
    listener->OnAdReady = [this, load](const engine::JavaObject& view) { onNativeReady(load, view); };
    listener->OnAdFailed = [this, load](const std::string& message) {
        if (load == mNativeLoad) answerCustom(AdCode_Failed, message);
    };
    listener->OnAdClose = [this, load](const engine::JavaObject& view) { onNativeClosed(load, view); };
    return UnifiedVivoNativeExpressAdListener::Proxy(listener, mLife);
}

void AdapterVivoApk::onNativeReady(int load, const engine::JavaObject& view) {
    if (load != mNativeLoad) {
        // Its request was answered already (replaced or timed out): never shown.
        VivoDestroyOnUiThread(view);
        return;
    }
    mNativeShowing = true;
    _nativeView = view;
    VivoAddContentView(view, {"CENTER_HORIZONTAL", "CENTER_VERTICAL"});
}

void AdapterVivoApk::onNativeClosed(int load, const engine::JavaObject& view) {
    // A replaced view was destroyed and answered when it was replaced.
    if (load != mNativeLoad) return;
    if (_nativeView == view) _nativeView = {};
    VivoDestroyOnUiThread(view);
    answerCustom(AdCode_Success, "原生广告关闭");
}

void AdapterVivoApk::answerCustom(int code, const std::string& message) {
    ++mNativeLoad;  // whatever that ad says later is stale
    mNativeShowing = false;
    AdCallback callback = std::exchange(mCustomCallback, nullptr);
    if (callback) callback(code, message);
}

}  // namespace Brisk
