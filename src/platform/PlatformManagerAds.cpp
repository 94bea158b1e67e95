/*
 * Passes single ad and vibration requests to the adapter, adding what the manager itself must
 * enforce. Callbacks are wrapped by AnswerOnce before they leave, and a scripted video code
 * bypasses the adapter. Custom ads and vibration are limited by wall-clock timestamps kept in the
 * manager, which move only when a request is let through.
 */
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/AdStrategy.h"
#include "platform/PlatformManager.h"
#include "platform/RemoteConfig.h"

namespace Brisk {

// Single ads on the game's request: the rewarded video with its attribution hook, the banner,
// the interstitial, the native ad with its cooldown, and vibration.

namespace {
constexpr int kAttributionEventType = 67;
constexpr std::int64_t kVibrateGapMillis = 100;

std::int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

void PlatformManager::showVideo(AdCallback callback) {
    ++videoCount;
    // Compared after the increment and for equality: with a count of 3 the third video sends the
    // report, and the second and fourth do not.
    if (videoCount == RemoteConfig::Instance().getConfig("TrackVideoCount", 3))
        StartRoutine(mTrackAttribution ? mTrackAttribution(kAttributionEventType)
                                       : RemoteConfig::Instance().trackUCEvent(kAttributionEventType),
                     "trackUCEvent");
    // The game mutes itself until the answer comes, so exactly one answer reaches it.
    AdCallback once = AnswerOnce(std::move(callback));
    if (!mScriptedVideoCode) {
        adapter->showVideo(std::move(once));
        return;
    }
    // The code is copied and the script stays set, so it answers later videos too.
    engine::MainThreadDispatcher::Post([once = std::move(once), code = *mScriptedVideoCode] {
        if (once) once(code, code == AdCode_Success ? "" : "scripted");
    });
}

bool PlatformManager::isBannerOpened() {
    return openBanner && adapter->isBannerOpened();
}

void PlatformManager::showBanner(bool force) {
    if (isBannerOpened() || force) adapter->showBanner();
}

void PlatformManager::hideBanner() {
    adapter->hideBanner();
}

void PlatformManager::showInterstitialAd(AdCallback callback) {
    adapter->showInterstitialAd(AnswerOnce(std::move(callback)));
}

void PlatformManager::showCustomAd(engine::Vec3 pos, engine::Vec2 size, AdCallback callback) {
    const std::int64_t now = NowMillis();
    // Whole seconds, rounded down: with an interval of 5, a request after 4999 ms counts as 4, is
    // refused and reports 1 second left.
    const std::int64_t elapsed = (now - customAdLastTime) / 1000;
    if (elapsed >= customAdInterval) {
        adapter->showCustomAd(pos, size, AnswerOnce(std::move(callback)));
        customAdLastTime = now;
        return;
    }
    if (callback)
        callback(AdCode_Closed,
                 "广告冷却中,剩余冷却时间:" + std::to_string(customAdInterval - elapsed) + "秒");
}

void PlatformManager::vibrateShort() {
    const std::int64_t now = NowMillis();
    // A gap of exactly 100 ms is still dropped; 101 ms passes.
    if (now - _nearestVibrateTimestampMillisecond <= kVibrateGapMillis) return;
    _nearestVibrateTimestampMillisecond = now;
    adapter->vibrate("light");
}

}  // namespace Brisk
