#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/bridge/JavaValue.h"

namespace Brisk {

/// The Java classes the Android adapter drives.
namespace VivoClasses {
inline constexpr const char* kUnionSdk = "com.vivo.unionsdk.open.VivoUnionSDK";
inline constexpr const char* kAdManager = "com.vivo.mobilead.manager.VivoAdManager";
inline constexpr const char* kConfigBuilder = "com.vivo.mobilead.model.VAdConfig$Builder";
inline constexpr const char* kParamsBuilder = "com.vivo.mobilead.unified.base.AdParams$Builder";
inline constexpr const char* kRewardAd = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAd";
inline constexpr const char* kBannerAd = "com.vivo.mobilead.unified.banner.UnifiedVivoBannerAd";
inline constexpr const char* kInterstitialAd =
    "com.vivo.mobilead.unified.interstitial.UnifiedVivoInterstitialAd";
inline constexpr const char* kNativeAd = "com.vivo.mobilead.unified.nativead.UnifiedVivoNativeExpressAd";
inline constexpr const char* kRelativeLayout = "android.widget.RelativeLayout";
inline constexpr const char* kLayoutParams = "android.widget.RelativeLayout$LayoutParams";
}  // namespace VivoClasses

/// The object a bridge call answered; a failed call is logged with `what` and answers null.
engine::JavaObject VivoExpect(const engine::JavaResult& result, const std::string& what);

/// Runs `action` on the UI thread; a bridge failure there is logged on the main thread.
void VivoRunOnUiThread(std::function<void()> action);
/// An object a UI-thread call answered; a failure is logged on the main thread.
engine::JavaObject VivoExpectOnUi(const engine::JavaResult& result, const std::string& what);

/// On the UI thread: adds `view` to the activity with full width, wrapped height and the
/// RelativeLayout rules named (static fields such as "ALIGN_PARENT_BOTTOM").
void VivoAddContentView(const engine::JavaObject& view, std::initializer_list<const char*> rules);
/// On the UI thread: `object.destroy()`.
void VivoDestroyOnUiThread(const engine::JavaObject& object);

}  // namespace Brisk
