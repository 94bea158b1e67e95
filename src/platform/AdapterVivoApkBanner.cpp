/*
 * Shows and hides the banner, whose ad object is made on the UI thread and then handed back to the
 * main thread. A serial ties the two together: hideBanner bumps it, showBanner captures the new
 * value, and both adoptBanner and onBannerReady compare the one they were given with the current
 * one. A banner hidden while it is still being made is thus destroyed on arrival instead of being
 * kept.
 */
#include "engine/bridge/JavaObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/AdapterVivoApk.h"
#include "platform/SDKUtil.h"
#include "platform/VivoClasses.h"
#include "platform/VivoListeners.h"

namespace Brisk {

void AdapterVivoApk::showBanner() {
    hideBanner();
    std::optional<std::string> id =
        nextId(config() ? config()->BannerId : std::vector<std::string>{}, bannerAdIndex);
    if (!id) {
        engine::Log::Error("VIVO 没有配置横幅广告位id(BannerId为空),不显示横幅广告");
        return;
    }
    engine::JavaObject params = makeAdParams(*id, true);
    // Taken after hideBanner, so it is this call's own. If it is 5 and a hide follows, the field
    // becomes 6, and the ad and view that carry 5 are turned away.
    const int serial = mBannerSerial;
    auto listener = std::make_shared<UnifiedVivoBannerAdListener>();
    listener->OnAdReady = [this, serial](const engine::JavaObject& view) { onBannerReady(serial, view); };
    std::shared_ptr<engine::JavaProxy> proxy = UnifiedVivoBannerAdListener::Proxy(listener, mLife);
    std::weak_ptr<int> life = mLife;
    VivoRunOnUiThread([this, life, params, proxy, serial] {
        engine::JavaObject activity = VivoExpectOnUi(SDKUtil::GetCurrentActivity(), "currentActivity");
        engine::JavaObject ad =
            VivoExpectOnUi(engine::JavaObject::New(VivoClasses::kBannerAd, {activity, params, proxy}),
                           "UnifiedVivoBannerAd");
        VivoExpectOnUi(ad.Call("loadAd"), "loadAd");
        // The adapter's fields belong to the main thread: the new banner is handed over there.
        engine::MainThreadDispatcher::Post([this, life, serial, ad] {
            if (!life.expired()) adoptBanner(serial, ad);
        });
    });
}

void AdapterVivoApk::adoptBanner(int serial, const engine::JavaObject& ad) {
    if (serial == mBannerSerial) {
        _bannerAd = ad;
        return;
    }
    // Hidden (or replaced) before it was made.
    VivoDestroyOnUiThread(ad);
}

void AdapterVivoApk::onBannerReady(int serial, const engine::JavaObject& view) {
    if (serial != mBannerSerial) {
        // Its banner was hidden or replaced (and destroyed): the late view is never added.
        engine::Log::Info("VIVO 横幅广告已隐藏,丢弃迟到的横幅");
        return;
    }
    VivoAddContentView(view, {"ALIGN_PARENT_BOTTOM"});
}

void AdapterVivoApk::hideBanner() {
    ++mBannerSerial;
    // With no banner adopted yet, the bump above is enough: adoptBanner will see the old serial
    // and destroy the ad.
    if (!_bannerAd) return;
    VivoDestroyOnUiThread(std::exchange(_bannerAd, {}));
}

}  // namespace Brisk
