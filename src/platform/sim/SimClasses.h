#pragma once

#include <memory>
#include <string>

#include "engine/bridge/JavaProxy.h"
#include "engine/bridge/JavaRef.h"
#include "engine/bridge/SimClass.h"
#include "platform/sim/SimPhone.h"

namespace Brisk {

// Each registers one family of simulated classes on the phone's backend.
void RegisterSimAndroid(const std::shared_ptr<SimPhone>& phone);
void RegisterSimAdManager(const std::shared_ptr<SimPhone>& phone);
void RegisterSimUnionSdk(const std::shared_ptr<SimPhone>& phone);
void RegisterSimAdParams(const std::shared_ptr<SimPhone>& phone);
void RegisterSimRewardVideoAd(const std::shared_ptr<SimPhone>& phone);
void RegisterSimBannerAd(const std::shared_ptr<SimPhone>& phone);
void RegisterSimInterstitialAd(const std::shared_ptr<SimPhone>& phone);
void RegisterSimNativeExpressAd(const std::shared_ptr<SimPhone>& phone);

/// The class names the simulated phone answers to.
namespace SimNames {
inline constexpr const char* kPlayer = "com.kiln.engine.KilnPlayer";
inline constexpr const char* kActivity = "android.app.Activity";
inline constexpr const char* kContext = "android.content.Context";
inline constexpr const char* kApplication = "android.app.Application";
inline constexpr const char* kView = "android.view.View";
inline constexpr const char* kRelativeLayout = "android.widget.RelativeLayout";
inline constexpr const char* kLayoutParams = "android.widget.RelativeLayout$LayoutParams";
inline constexpr const char* kAdManager = "com.vivo.mobilead.manager.VivoAdManager";
inline constexpr const char* kInitCallback = "com.vivo.mobilead.manager.VInitCallback";
inline constexpr const char* kConfigBuilder = "com.vivo.mobilead.model.VAdConfig$Builder";
inline constexpr const char* kConfig = "com.vivo.mobilead.model.VAdConfig";
inline constexpr const char* kAdError = "com.vivo.mobilead.unified.base.VivoAdError";
inline constexpr const char* kUnionSdk = "com.vivo.unionsdk.open.VivoUnionSDK";
inline constexpr const char* kExitCallback = "com.vivo.unionsdk.open.VivoExitCallback";
inline constexpr const char* kParamsBuilder = "com.vivo.mobilead.unified.base.AdParams$Builder";
inline constexpr const char* kParams = "com.vivo.mobilead.unified.base.AdParams";
inline constexpr const char* kRewardAd = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAd";
inline constexpr const char* kRewardListener =
    "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAdListener";
inline constexpr const char* kBannerAd = "com.vivo.mobilead.unified.banner.UnifiedVivoBannerAd";
inline constexpr const char* kBannerListener = "com.vivo.mobilead.unified.banner.UnifiedVivoBannerAdListener";
inline constexpr const char* kInterstitialAd =
    "com.vivo.mobilead.unified.interstitial.UnifiedVivoInterstitialAd";
inline constexpr const char* kInterstitialListener =
    "com.vivo.mobilead.unified.interstitial.UnifiedVivoInterstitialAdListener";
inline constexpr const char* kNativeAd = "com.vivo.mobilead.unified.nativead.UnifiedVivoNativeExpressAd";
inline constexpr const char* kNativeListener =
    "com.vivo.mobilead.unified.nativead.UnifiedVivoNativeExpressAdListener";
inline constexpr const char* kNativeView = "com.vivo.mobilead.unified.nativead.VivoNativeExpressView";
}  // namespace SimNames

/// Argument checks, as a JVM would refuse a call with the wrong signature.
bool SimArgIsObject(const engine::JavaArgs& args, std::size_t i, const char* className);
/// A proxy argument implementing `interfaceName`, or nullptr.
std::shared_ptr<engine::JavaProxy> SimArgProxy(const engine::JavaArgs& args, std::size_t i,
                                               const char* interfaceName);
engine::JavaResult SimBadArgs(const std::string& what);

/// Ad parameters as built.
struct SimAdParams {
    std::string posId;
    std::string wxAppId;
    int refreshSeconds = 0;
};

/// State of the ad objects and views; every field is touched on the phone's thread only.
struct SimAd {
    SimAdParams params;
    std::shared_ptr<engine::JavaProxy> listener;
    bool loading = false;  // a load is under way
    bool loaded = false;
    bool destroyed = false;
    int viewId = 0;  // banner: the view it shows
};

/// A banner or native view as handed to the game.
struct SimView {
    enum class Kind { Banner, Native };
    Kind kind = Kind::Banner;
    int id = 0;
    std::weak_ptr<SimAd> ad;
    std::shared_ptr<engine::JavaProxy> listener;  // native: hears the close
    std::weak_ptr<engine::JavaRef> self;          // the object the game holds (no cycle)
};

/// Layout parameters: size and RelativeLayout rules.
struct SimLayoutParams {
    int width = 0;
    int height = 0;
    std::vector<int> rules;
};

/// What an ad class's constructor takes: (firstArg, AdParams, listener).
struct SimAdClass {
    const char* name;
    const char* firstArg;
    const char* listener;
};
engine::JavaResult SimNewAd(SimPhone& phone, const engine::JavaArgs& args, const SimAdClass& klass);
/// Loads on the phone's thread: once the load time passed, `onReady` there, or the listener's
/// onAdFailed(VivoAdError). Before the SDK started every load fails.
void SimLoadAd(SimPhone& phone, const std::shared_ptr<SimAd>& ad, SimAdKind kind,
               std::function<void(SimPhone&)> onReady);
/// Shows a loaded ad: `present` on the main thread (the overlay) and onAdShow from the phone's
/// thread; an ad not loaded (or shown already) answers onAdFailed.
void SimShowAd(SimPhone& phone, const std::shared_ptr<SimAd>& ad, std::function<void(SimPhone&)> present);
/// destroy(): the ad goes quiet and its view (a banner's) leaves the screen.
engine::SimClass::Method SimDestroyMethod(SimPhone& phone);
/// Sends the listener's `method` (no arguments) from the phone's thread.
void SimNotify(SimPhone& phone, const std::shared_ptr<SimAd>& ad, const char* method);
/// A main-thread callback for the overlay that sends `method` from the phone's thread.
std::function<void()> SimNoticeLater(SimPhone& phone, const std::shared_ptr<SimAd>& ad, const char* method);

/// One ad class: constructed with (firstArg, AdParams, listener); `loadMethod` loads and calls
/// `onReady` on the phone's thread; `showMethod(Activity)` (if any) calls `present` on the main
/// thread; destroy() silences it.
struct SimAdKindDef {
    SimAdClass klass;
    const char* loadMethod;
    SimAdKind kind;
    std::function<void(SimPhone&, const std::shared_ptr<SimAd>&)> onReady;
    const char* showMethod = nullptr;
    std::function<void(SimPhone&, const std::shared_ptr<SimAd>&)> present;
};
void RegisterSimAd(const std::shared_ptr<SimPhone>& phone, const SimAdKindDef& def);
/// The listener's onAdReady() without arguments.
void SimReadyNotice(SimPhone& phone, const std::shared_ptr<SimAd>& ad);
/// The listener's onAdReady(view) with a new banner or native view.
void SimReadyWithView(SimPhone& phone, const std::shared_ptr<SimAd>& ad, bool native);

/// The view's handle for `view`, and what is on screen for it.
engine::JavaObject SimMakeView(SimPhone& phone, const std::shared_ptr<SimView>& view);
void SimRemoveView(SimPhone& phone, int viewId);

}  // namespace Brisk
