#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bridge/JavaObject.h"
#include "engine/bridge/JavaProxy.h"
#include "engine/routine/Routine.h"
#include "platform/AdapterBase.h"

namespace Brisk {

/// The Android build's adapter: drives the phone's ad SDK (rewarded video, banner, interstitial,
/// native express ads) and its union SDK (privacy consent, exit dialog) through the engine's Java
/// bridge. The SDK answers on its own threads; every notice is brought to the main thread before
/// it touches this adapter or a callback. Each request is answered exactly once, to its own
/// callback; a load that does not answer in time fails with code 2.
class AdapterVivoApk : public AdapterBase {
public:
    AdapterVivoApk();
    ~AdapterVivoApk() override;

    /// Seconds the SDK may take to start before start-up goes on without it.
    static constexpr float kInitTimeoutSeconds = 5.f;
    /// Seconds one ad load may take before it counts as failed.
    static constexpr float kLoadTimeoutSeconds = 6.f;

    engine::JavaObject vivoAdManager;
    engine::JavaObject _rewardedAd;
    int _rewardedAdRetryCnt = 0;
    bool _isRewardedAdReady = false;
    engine::JavaObject _bannerAd;
    engine::JavaObject _interstitialAd;
    engine::JavaObject _nativeAd;
    int rewardedAdIndex = 0;
    int bannerAdIndex = 0;
    int interstitialAdIndex = 0;
    int customAdIndex = 0;
    engine::JavaObject _nativeView;

    engine::Routine init() override;
    std::string getCommonUrl() override;
    std::string getPrivacyUrl() override;
    void showVideo(AdCallback cb) override;
    void showBanner() override;
    void hideBanner() override;
    void showInterstitialAd(AdCallback cb) override;
    void showCustomAd(engine::Vec3 pos, engine::Vec2 size, AdCallback cb) override;
    void exitGame() override;

    /// The media configuration for the ad SDK's start.
    engine::JavaObject makeInitAdParams(const std::string& appId, bool isDebug);
    /// Loads a rewarded video (destroying the previous one); shows it when ready if `autoPlay`
    /// or a request is waiting.
    void _createRewardedAd(bool autoPlay);

private:
    /// Common ad parameters for `posId`; banners also refresh every 30 s.
    engine::JavaObject makeAdParams(const std::string& posId, bool banner);
    /// `ids[index mod count]`, advancing `index`; none for an empty list.
    static std::optional<std::string> nextId(const std::vector<std::string>& ids, int& index);
    /// Fails the load of `load` after the load time limit unless `stillLoading` says it is over.
    void watchLoad(std::function<bool()> stillLoading, std::function<void()> onExpiry);
    engine::Routine loadDeadline(std::function<bool()> stillLoading, std::function<void()> onExpiry);

    // Rewarded video.
    std::shared_ptr<engine::JavaProxy> rewardedListener(int load, bool autoPlay);
    void showReadyRewarded();
    void onRewardedFailed(int load, bool autoPlay);
    void onRewardedClosed(bool ended);
    void answerRewarded(int code, const std::string& message);
    void serveWaitingRewarded();

    // Banner.
    void adoptBanner(int serial, const engine::JavaObject& ad);
    void onBannerReady(int serial, const engine::JavaObject& view);

    // Interstitial.
    std::shared_ptr<engine::JavaProxy> interstitialListener(int load);
    void answerInterstitial(int code, const std::string& message);

    // Native express ad.
    std::shared_ptr<engine::JavaProxy> nativeListener(int load);
    void answerCustom(int code, const std::string& message);
    void onNativeReady(int load, const engine::JavaObject& view);
    void onNativeClosed(int load, const engine::JavaObject& view);

    /// Posted work checks this token, so nothing reaches the adapter once it is gone.
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
    std::vector<engine::RoutineHandle> mRoutines;

    int mRewardedLoad = 0;  // serial of the latest rewarded load; older notices are stale
    bool mRewardedShowing = false;
    std::deque<AdCallback> mRewardedWaiting;

    int mBannerSerial = 0;  // bumped by hideBanner: banners of older calls are dropped

    int mInterstitialLoad = 0;
    bool mInterstitialShowing = false;
    std::deque<AdCallback> mInterstitialWaiting;

    int mNativeLoad = 0;
    bool mNativeShowing = false;
    AdCallback mCustomCallback;  // the native request being served
};

}  // namespace Brisk
