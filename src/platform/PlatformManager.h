#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "platform/AdCallback.h"
#include "platform/AdapterBase.h"
#include "platform/LogLines.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Brisk {

class VideoBox;
struct AdWait;

/// The one object through which the game talks to the phone platform: the ad network (through
/// its adapter), the remote configuration, vibration, the exit dialog and the privacy gate. It
/// also runs the ad strategy engine: every ad scene ("home", "func_open", ...) maps to an ordered
/// list of ad kinds from the remote configuration, shown one after the other, plus timed and
/// click-count ads.
class PlatformManager : public engine::Component {
public:
    /// The instance, created on first use. Made before any scene exists (the desktop settles the
    /// privacy question first) it waits unattached and joins the first active scene that asks.
    static PlatformManager& Instance();
    /// Drops the instance (tests, restart); the next Instance() makes a fresh one.
    static void ResetInstance();
    static bool HasInstance();

    /// Seconds a strategy waits for a rewarded video's answer before it counts it failed (2).
    static constexpr float kRewardedWaitSeconds = 30.f;
    /// Seconds a strategy waits for a custom or interstitial ad before showing the next one.
    static constexpr float kAdRunWaitSeconds = 6.f;
    /// Seconds the SDK start-up and the remote configuration may take before start-up goes on.
    static constexpr float kAdapterInitSeconds = 5.f;
    static constexpr float kConfigSeconds = 20.f;
    /// Captured log lines kept for the on-screen log.
    static constexpr std::size_t kMaxLogLines = 5000;

    PlatformManager();
    ~PlatformManager() override;

    std::unique_ptr<AdapterBase> adapter;
    /// Overlay canvas (above every game canvas): parent of every dialog this manager shows.
    engine::Canvas* canvas = nullptr;
    std::int64_t _nearestVibrateTimestampMillisecond = 0;
    std::int64_t customAdLastTime = 0;
    int customAdInterval = 1;
    bool openBanner = false;
    bool running = false;
    float time = 0.f;
    /// Insertion order matters (timed ads fire in it), hence vectors of pairs.
    std::vector<std::pair<int, std::string>> intervalDict;
    int clickTimes = 0;
    std::vector<std::pair<int, std::string>> clickDict;
    std::vector<VideoBox*> boxList;
    int currentBox = 0;
    engine::GameObject* logGo = nullptr;
    LogLines logList{kMaxLogLines};
    int videoCount = 0;

    /// Replaces the ad network adapter (the app picks one per run; tests script one).
    void SetAdapter(std::unique_ptr<AdapterBase> next);

    // Privacy gate and start-up.
    void showFirstStartTip();
    void showFirstStartTip(engine::Canvas*) { showFirstStartTip(); }
    engine::Routine waitAgreement();
    engine::Routine initSDK();
    engine::Routine showHomeAd();
    void ShowPrivacyPolicy();
    void ShowUserAgreement();
    void agreeAgreement();

    void showTip(const std::string& msg);
    void openLogView();
    /// Captures one log line; lines logged on other threads reach `logList` on the main thread.
    void HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    // Strategies.
    void showAd(const std::string& scene, std::function<void()> success,
                std::function<void(const std::string&)> fail);
    void showAd(const std::string& scene, const std::vector<std::string>& adList,
                std::function<void()> success, std::function<void(const std::string&)> fail);

    void showVideo(AdCallback callback);
    void showBanner(bool force);
    void hideBanner();
    bool isBannerOpened();
    void showInterstitialAd(AdCallback callback);
    /// pos and size in screen pixels.
    void showCustomAd(engine::Vec3 pos, engine::Vec2 size, AdCallback callback);
    void addClickTimes();
    void vibrateShort();

    // Forwarders to the adapter.
    void share(std::function<void(bool)> cb, const std::string& param) {
        adapter->share(std::move(cb), param);
    }
    bool hadShareAbility() { return adapter->hadShareAbility(); }
    void tryShortcutIndesktop(std::function<void(bool)> cb) { adapter->tryShortcutIndesktop(std::move(cb)); }
    void trackEvent(const std::string& key, const std::string& param) { adapter->trackEvent(key, param); }
    bool hadRecordAbility() { return adapter->hadRecordAbility(); }
    void startRecord() { adapter->startRecord(); }
    void endRecord() { adapter->endRecord(); }
    bool isRecording() { return adapter->isRecording(); }
    void shareRecordVideo(std::function<void(bool)> cb) { adapter->shareRecordVideo(std::move(cb)); }
    bool needPrivacyAgreement() { return adapter->needPrivacyAgreement(); }
    void exitGame() { adapter->exitGame(); }
    void triggerGC() { adapter->triggerGC(); }
    void login(std::function<void(bool)> cb) { adapter->login(std::move(cb)); }
    void showKeyboard(int inputType) { adapter->showKeyboard(inputType); }
    void hideKeyboard() { adapter->hideKeyboard(); }
    void pause();
    void resume();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Desktop additions.
    /// True once the player accepted the privacy terms (saved as "agreeUserAgreement" = 1).
    bool IsAgreed() const;
    /// How a headless run asks the privacy question on a terminal: the player's answer, or none
    /// when it cannot ask (the gate then keeps waiting). Empty means "cannot ask".
    std::function<std::optional<bool>(const std::string& promptText)> mPrivacyPrompt;
    static const char* PrivacyPromptText();
    /// Records a terminal answer: agreeing stores the agreement, refusing asks the game to quit.
    void Answer(bool agreed);

    /// Where the attribution report after the TrackVideoCount-th video goes; by default the remote
    /// configuration's report (tests count reports instead of sending them).
    std::function<engine::Routine(int type)> mTrackAttribution;

    /// Scripted outcome of the next rewarded videos (tests): answered on the next frame in place
    /// of the adapter's answer. Unset asks the adapter.
    std::optional<int> mScriptedVideoCode;
    int VideoRequests() const { return videoCount; }

private:
    void CreateCanvas();
    void ReadStrategyTables();
    void FireTimedAds(float previous, float now);
    void AppendLog(std::string_view line);
    engine::Routine WaitWithLimit(engine::Routine routine, const char* what, float seconds);
    engine::Routine _showAd(std::vector<std::string> adList, std::function<void()> success,
                            std::function<void(const std::string&)> fail);
    engine::Routine _showMultiCustomAd(int count);
    engine::Routine _showMultiInterstitialAd(int count);
    /// Waits 0.1 s, then for the answer or the limit (seconds of real time); no answer is code 2.
    engine::Routine AwaitAd(std::shared_ptr<AdWait> wait, float limit);
    /// One "box" entry: the next of the two treasure boxes, until it closes.
    engine::Routine ShowBoxEntry();
    /// The box for the window's shape; nullptr when its template cannot be made.
    VideoBox* MakeBox();

    bool mPromptShown = false;
    std::thread::id mMainThread;
    engine::Signal<engine::LogType, const std::string&>::Token mLogToken{};
};

}  // namespace Brisk
