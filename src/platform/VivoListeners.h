/*
 * Declares one C++ class per Java callback interface, each pairing methods named after the Java
 * ones with std::function delegates for the owner to fill in. The usual order is to create the
 * listener with make_shared, assign its delegates, and pass it to the static Proxy together with a
 * lifetime token. The exit callback has no delegates and acts by itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bridge/JavaObject.h"
#include "engine/bridge/JavaProxy.h"

namespace Brisk {

// The ad SDK's listener interfaces, implemented in C++. Each method writes its log line and
// calls its delegate; Proxy() hands the listener to Java, whose calls reach these methods on the
// main thread while `life` exists.

class VInitAdCallback {
public:
    // The full Java interface name, which Bind reads when it creates the proxy. It must match the
    // Java side exactly.
    static constexpr const char* kInterface = "com.vivo.mobilead.manager.VInitCallback";
    // Delegates start as empty lambdas, so methods call them without a check. Assign a callable,
    // not nullptr: calling an empty std::function throws.
    std::function<void()> OnSuccess = [] {};
    std::function<void(const std::string&)> OnFailure = [](const std::string&) {};

    void suceess();
    void failed(const engine::JavaValue& adError);
    // Static with an explicit shared pointer because the proxy's handlers take shared ownership of
    // the listener.
    static std::shared_ptr<engine::JavaProxy> Proxy(std::shared_ptr<VInitAdCallback> self,
                                                    std::weak_ptr<void> life);
};

class UnifiedVivoRewardVideoAdListener {
public:
    static constexpr const char* kInterface =
        "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAdListener";
    // Delegates are read at the moment of each call, so one assigned after Proxy() still takes
    // effect.
    std::function<void()> OnAdReady = [] {};
    std::function<void(const std::string&)> OnAdFailed = [](const std::string&) {};
    std::function<void()> OnAdClose = [] {};
    // Called from onRewardVerify, independently of OnAdClose.
    std::function<void()> OnReward = [] {};

    void onAdReady();
    void onAdFailed(const engine::JavaValue& vivoAdError);
    void onAdClick();
    void onAdShow();
    void onAdClose();
    void onRewardVerify();
    static std::shared_ptr<engine::JavaProxy> Proxy(std::shared_ptr<UnifiedVivoRewardVideoAdListener> self,
                                                    std::weak_ptr<void> life);
};

class UnifiedVivoBannerAdListener {
public:
    static constexpr const char* kInterface = "com.vivo.mobilead.unified.banner.UnifiedVivoBannerAdListener";
    // The banner's only delegate; its show, click, close and failure methods just log.
    std::function<void(const engine::JavaObject&)> OnAdReady = [](const engine::JavaObject&) {};

    void onAdReady(const engine::JavaObject& adView);
    void onAdShow();
    void onAdClick();
    void onAdClose();
    void onAdFailed(const engine::JavaValue& vivoAdError);
    static std::shared_ptr<engine::JavaProxy> Proxy(std::shared_ptr<UnifiedVivoBannerAdListener> self,
                                                    std::weak_ptr<void> life);
};

class UnifiedVivoInterstitialAdListener {
public:
    static constexpr const char* kInterface =
        "com.vivo.mobilead.unified.interstitial.UnifiedVivoInterstitialAdListener";
    std::function<void()> OnAdReady = [] {};
    std::function<void(const std::string&)> OnAdFailed = [](const std::string&) {};
    // Takes no argument, unlike the native listener's version, which receives the closed view.
    std::function<void()> OnAdClose = [] {};

    void onAdReady();
    void onAdFailed(const engine::JavaValue& error);
    void onAdClick();
    void onAdShow();
    void onAdClose();
    static std::shared_ptr<engine::JavaProxy> Proxy(std::shared_ptr<UnifiedVivoInterstitialAdListener> self,
                                                    std::weak_ptr<void> life);
};

class UnifiedVivoNativeExpressAdListener {
public:
    static constexpr const char* kInterface =
        "com.vivo.mobilead.unified.nativead.UnifiedVivoNativeExpressAdListener";
    std::function<void(const engine::JavaObject&)> OnAdReady = [](const engine::JavaObject&) {};
    std::function<void(const std::string&)> OnAdFailed = [](const std::string&) {};
    // Receives the view that Java passed to onAdClose. A delegate that captures this listener's
    // own shared pointer would keep the listener alive in a cycle.
    std::function<void(const engine::JavaObject&)> OnAdClose = [](const engine::JavaObject&) {};

    void onAdReady(const engine::JavaObject& view);
    void onAdFailed(const engine::JavaValue& error);
    void onAdClick(const engine::JavaObject& view);
    void onAdShow(const engine::JavaObject& view);
    void onAdClose(const engine::JavaObject& view);
    static std::shared_ptr<engine::JavaProxy> Proxy(std::shared_ptr<UnifiedVivoNativeExpressAdListener> self,
                                                    std::weak_ptr<void> life);
};

class VivoExitCallback {
public:
    static constexpr const char* kInterface = "com.vivo.unionsdk.open.VivoExitCallback";

    // Empty but needed, since Proxy binds it by address.
    void onExitCancel() {}
    /// Quits through the game's normal quit path (which saves).
    void onExitConfirm();
    // Takes a life token like the others, although quitting itself uses no state of the listener.
    static std::shared_ptr<engine::JavaProxy> Proxy(std::shared_ptr<VivoExitCallback> self,
                                                    std::weak_ptr<void> life);
};

}  // namespace Brisk
