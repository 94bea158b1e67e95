#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "platform/AdCallback.h"
#include "platform/PlatformConfig.h"

namespace Brisk {

/// The ad network adapter: the only code that knows a concrete ad SDK. This base is a complete
/// off-device adapter: it logs and answers every ad request at once with success, so the game
/// runs without a phone (headless runs, tests).
class AdapterBase {
public:
    virtual ~AdapterBase() = default;

    AdCallback rewardedCallback;
    AdCallback interstitialCallback;
    AdCallback customCallback;

    /// The build's platform configuration (nullptr when the asset is unusable).
    virtual const PlatformConfig* config();
    /// Starts the SDK; a routine the platform manager waits for.
    virtual engine::Routine init();
    virtual std::string getCommonUrl();
    virtual std::string getConfigUrl();
    virtual std::string getPrivacyUrl();
    /// The launch options as JSON text.
    virtual std::string getLaunchOptions();
    virtual void showVideo(AdCallback cb);
    virtual void showBanner();
    virtual void hideBanner();
    virtual bool isBannerOpened();
    virtual void showInterstitialAd(AdCallback cb);
    /// pos and size in screen pixels.
    virtual void showCustomAd(engine::Vec3 pos, engine::Vec2 size, AdCallback cb);
    virtual void share(std::function<void(bool)> cb, const std::string& param);
    virtual bool hadShareAbility();
    virtual void trackEvent(const std::string& key, const std::string& param);
    virtual void tryShortcutIndesktop(std::function<void(bool)> cb);
    virtual bool hadRecordAbility();
    virtual void startRecord();
    virtual void endRecord();
    virtual bool isRecording();
    virtual void shareRecordVideo(std::function<void(bool)> cb);
    virtual bool needPrivacyAgreement();
    virtual void vibrate(const std::string& type);
    virtual void triggerGC();
    virtual void exitGame();
    virtual void login(std::function<void(bool)> cb);
    virtual void pause();
    virtual void resume();
    /// Per-frame hook, called by the platform manager while its strategy engine runs.
    virtual void update();
    virtual void showKeyboard(int inputType);
    virtual void hideKeyboard();
    virtual void onApplicationQuit();
};

}  // namespace Brisk
