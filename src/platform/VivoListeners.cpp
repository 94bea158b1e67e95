/*
 * Turns calls from the ad SDK's Java listeners into log lines and C++ delegate calls. Each Proxy
 * function builds a Bind, which registers handlers by Java method name on a MainThreadProxy and
 * returns the finished JavaProxy. When Java calls a method, the handler looks it up by name,
 * unpacks the first argument if one is wanted, and runs the listener method, which logs first and
 * then calls its delegate if it has one. The handlers share ownership of the listener, so it lives
 * as long as they do.
 */
#include "platform/VivoListeners.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/MainThreadProxy.h"

namespace Brisk {

namespace {
using engine::JavaArgs;
using engine::JavaObject;
using engine::JavaValue;

/// Writes `prefix` + the error's text and answers that text.
std::string Failed(const char* prefix, const JavaValue& error) {
    // The text is extracted once, so the log and the delegate receive the same message.
    std::string message = JavaErrorText(error);
    engine::Log::Info(prefix + message);
    return message;
}

// A call without arguments yields a default JavaValue instead of reading past the end of the list.
JavaValue First(const JavaArgs& args) {
    return args.empty() ? JavaValue() : args[0];
}

/// Binds Java method names to a listener's methods of the same names.
template <class L>
class Bind {
public:
    // The interface name comes from the listener type itself, so a class used with Bind must
    // define kInterface. The life token goes to the proxy, while the listener is kept separately
    // in mSelf.
    Bind(std::shared_ptr<L> self, std::weak_ptr<void> life)
        : mSelf(std::move(self)), mProxy(L::kInterface, life) {}
    // For Java methods whose arguments are not needed; whatever arrives is ignored. Returning
    // *this lets the registrations be chained.
    Bind& Plain(const char* name, void (L::*method)()) {
        // The handler copies the shared pointer, not this: the Bind is a temporary that is gone
        // once Proxy returns, while the handler stays in use.
        mProxy.On(name, [s = mSelf, method](const JavaArgs&) { ((*s).*method)(); });
        return *this;
    }
    // For methods that need the raw first argument, such as an error that is later turned into
    // text.
    Bind& Value(const char* name, void (L::*method)(const JavaValue&)) {
        mProxy.On(name, [s = mSelf, method](const JavaArgs& a) { ((*s).*method)(First(a)); });
        return *this;
    }
    // For methods whose first argument is a Java object, such as an ad view. The conversion
    // happens here, so listener methods receive a JavaObject directly.
    Bind& Object(const char* name, void (L::*method)(const JavaObject&)) {
        mProxy.On(name, [s = mSelf, method](const JavaArgs& a) { ((*s).*method)(First(a).AsObject()); });
        return *this;
    }
    // Ends the chain. Call it after all handlers are registered, as the Bind is discarded
    // afterwards.
    std::shared_ptr<engine::JavaProxy> proxy() const { return mProxy.proxy(); }

private:
    std::shared_ptr<L> mSelf;
    MainThreadProxy mProxy;
};
}  // namespace

// The spelling is part of the contract: the string registered in Proxy and the name invoked from
// the Java side must both be "suceess", or the call finds no handler.
void VInitAdCallback::suceess() {
    engine::Log::Info("VIVO 广告SDK初始化成功");
    OnSuccess();
}

void VInitAdCallback::failed(const JavaValue& adError) {
    // Failed logs before it returns, so the log line is written even if the delegate does nothing.
    OnFailure(Failed("广告SDK初始化失败 msg=", adError));
}

// self is moved into the Bind and from there copied into both handlers, so the caller need not
// keep its own pointer for the callbacks to work.
std::shared_ptr<engine::JavaProxy> VInitAdCallback::Proxy(std::shared_ptr<VInitAdCallback> self,
                                                          std::weak_ptr<void> life) {
    return Bind(std::move(self), life)
        .Plain("suceess", &VInitAdCallback::suceess)
        .Value("failed", &VInitAdCallback::failed)
        .proxy();
}

void UnifiedVivoRewardVideoAdListener::onAdReady() {
    engine::Log::Info("VIVO 激励视频广告onAdReady");
    OnAdReady();
}
void UnifiedVivoRewardVideoAdListener::onAdFailed(const JavaValue& vivoAdError) {
    OnAdFailed(Failed("VIVO 激励视频广告onAdFailed: ", vivoAdError));
}
// Clicks and shows are only logged; no delegate exists for them, so an owner cannot react to them
// through this class.
void UnifiedVivoRewardVideoAdListener::onAdClick() {
    engine::Log::Info("VIVO 激励视频广告onAdClick");
}
void UnifiedVivoRewardVideoAdListener::onAdShow() {
    engine::Log::Info("VIVO 激励视频广告onAdShow");
}
// Closing says nothing about the reward. An owner that needs to know whether the video was earned
// has to combine this with OnReward.
void UnifiedVivoRewardVideoAdListener::onAdClose() {
    engine::Log::Info("VIVO 激励视频广告onAdClose");
    OnAdClose();
}
// The only place that reports a reward. It is passed on at once and not remembered here, so the
// owner must store it if it is needed when the ad closes.
void UnifiedVivoRewardVideoAdListener::onRewardVerify() {
    engine::Log::Info("VIVO 激励视频广告onRewardVerify");
    OnReward();
}

std::shared_ptr<engine::JavaProxy> UnifiedVivoRewardVideoAdListener::Proxy(
    std::shared_ptr<UnifiedVivoRewardVideoAdListener> self, std::weak_ptr<void> life) {
    using L = UnifiedVivoRewardVideoAdListener;
    // The error callback is bound with Value because it carries an argument; the other five pass
    // nothing on.
    return Bind(std::move(self), life)
        .Plain("onAdReady", &L::onAdReady)
        .Value("onAdFailed", &L::onAdFailed)
        .Plain("onAdClick", &L::onAdClick)
        .Plain("onAdShow", &L::onAdShow)
        .Plain("onAdClose", &L::onAdClose)
        .Plain("onRewardVerify", &L::onRewardVerify)
        .proxy();
}

// A banner arrives as a Java view, which the delegate receives and has to place on screen itself.
void UnifiedVivoBannerAdListener::onAdReady(const JavaObject& adView) {
    engine::Log::Info("VIVO 横幅广告onAdReady");
    OnAdReady(adView);
}
void UnifiedVivoBannerAdListener::onAdShow() {
    engine::Log::Info("VIVO 横幅广告onAdShow");
}
void UnifiedVivoBannerAdListener::onAdClick() {
    engine::Log::Info("VIVO 横幅广告onAdClick");
}
void UnifiedVivoBannerAdListener::onAdClose() {
    engine::Log::Info("VIVO 横幅广告onAdClose");
}
// Unlike the other ad listeners, a banner failure ends in the log: there is no OnAdFailed delegate
// to call.
void UnifiedVivoBannerAdListener::onAdFailed(const JavaValue& vivoAdError) {
    engine::Log::Info("VIVO 横幅广告onAdFailed:" + JavaErrorText(vivoAdError));
}

std::shared_ptr<engine::JavaProxy> UnifiedVivoBannerAdListener::Proxy(
    std::shared_ptr<UnifiedVivoBannerAdListener> self, std::weak_ptr<void> life) {
    using L = UnifiedVivoBannerAdListener;
    // onAdReady uses Object so that the view reaches the delegate; with Plain the signature would
    // not match.
    return Bind(std::move(self), life)
        .Object("onAdReady", &L::onAdReady)
        .Plain("onAdShow", &L::onAdShow)
        .Plain("onAdClick", &L::onAdClick)
        .Plain("onAdClose", &L::onAdClose)
        .Value("onAdFailed", &L::onAdFailed)
        .proxy();
}

void UnifiedVivoInterstitialAdListener::onAdReady() {
    engine::Log::Info("VIVO 插屏广告onAdReady");
    OnAdReady();
}
void UnifiedVivoInterstitialAdListener::onAdFailed(const JavaValue& error) {
    OnAdFailed(Failed("VIVO 插屏广告onAdFailed: ", error));
}
void UnifiedVivoInterstitialAdListener::onAdClick() {
    engine::Log::Info("VIVO 插屏广告onAdClick");
}
void UnifiedVivoInterstitialAdListener::onAdShow() {
    engine::Log::Info("VIVO 插屏广告onAdShow");
}
// Reports the end of the ad to its owner, which is separate from onAdFailed: a failed load does
// not pass through here.
void UnifiedVivoInterstitialAdListener::onAdClose() {
    engine::Log::Info("VIVO 插屏广告onAdClose");
    OnAdClose();
}

std::shared_ptr<engine::JavaProxy> UnifiedVivoInterstitialAdListener::Proxy(
    std::shared_ptr<UnifiedVivoInterstitialAdListener> self, std::weak_ptr<void> life) {
    using L = UnifiedVivoInterstitialAdListener;
    // Same shape as the reward listener's table but without onRewardVerify, as an interstitial has
    // no reward delegate.
    return Bind(std::move(self), life)
        .Plain("onAdReady", &L::onAdReady)
        .Value("onAdFailed", &L::onAdFailed)
        .Plain("onAdClick", &L::onAdClick)
        .Plain("onAdShow", &L::onAdShow)
        .Plain("onAdClose", &L::onAdClose)
        .proxy();
}

// The ready view is passed through untouched, so adding it to the screen is left to the delegate.
void UnifiedVivoNativeExpressAdListener::onAdReady(const JavaObject& view) {
    engine::Log::Info("VIVO 原生广告onAdReady................");
    OnAdReady(view);
}
void UnifiedVivoNativeExpressAdListener::onAdFailed(const JavaValue& error) {
    OnAdFailed(Failed("VIVO 原生广告onAdFailed................", error));
}
// The view argument is unnamed because the log line does not use it, yet it must stay in the
// signature to fit Object.
void UnifiedVivoNativeExpressAdListener::onAdClick(const JavaObject&) {
    engine::Log::Info("VIVO 原生广告onAdClick................");
}
void UnifiedVivoNativeExpressAdListener::onAdShow(const JavaObject&) {
    engine::Log::Info("VIVO 原生广告onAdShow................");
}
// The view is handed on so that the owner can tell which one was closed.
void UnifiedVivoNativeExpressAdListener::onAdClose(const JavaObject& view) {
    engine::Log::Info("VIVO 原生广告onAdClose................");
    OnAdClose(view);
}

std::shared_ptr<engine::JavaProxy> UnifiedVivoNativeExpressAdListener::Proxy(
    std::shared_ptr<UnifiedVivoNativeExpressAdListener> self, std::weak_ptr<void> life) {
    using L = UnifiedVivoNativeExpressAdListener;
    // Four of the five callbacks carry a view and use Object; only the failure carries an error
    // and uses Value.
    return Bind(std::move(self), life)
        .Object("onAdReady", &L::onAdReady)
        .Value("onAdFailed", &L::onAdFailed)
        .Object("onAdClick", &L::onAdClick)
        .Object("onAdShow", &L::onAdShow)
        .Object("onAdClose", &L::onAdClose)
        .proxy();
}

void VivoExitCallback::onExitConfirm() {
    engine::Log::Info("VIVO 退出游戏");
    engine::Application::Quit();
}

std::shared_ptr<engine::JavaProxy> VivoExitCallback::Proxy(std::shared_ptr<VivoExitCallback> self,
                                                           std::weak_ptr<void> life) {
    // Cancelling is bound to an empty method, so that answer has a handler and the game simply
    // carries on.
    return Bind(std::move(self), life)
        .Plain("onExitCancel", &VivoExitCallback::onExitCancel)
        .Plain("onExitConfirm", &VivoExitCallback::onExitConfirm)
        .proxy();
}

}  // namespace Brisk
