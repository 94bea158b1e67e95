/*
 * Keeps the manager's one instance in a slot, made on first request, and answers its calls without
 * an ad network. The privacy calls share one saved integer: Answer either stores it through
 * agreeAgreement or asks the game to quit, and waitAgreement polls for whichever comes first.
 * Video and strategy callbacks go through the main-thread dispatcher, while interstitial and
 * custom ad callbacks run inside the call itself.
 */
#include "platform/PlatformManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/io/SettingsStore.h"

namespace Brisk {

// Stand-in until the ad network lands: every ad request answers "failed" (code 2) on the next
// frame, unless a test scripts another outcome.

namespace {
constexpr const char* kAgreeKey = "agreeUserAgreement";
}  // namespace

namespace {
// Returned by reference so that Instance can fill the slot and ResetInstance can empty it.
std::unique_ptr<PlatformManager>& Slot() {
    static std::unique_ptr<PlatformManager> slot;
    return slot;
}
}  // namespace

PlatformManager& PlatformManager::Instance() {
    // A fresh manager gets a plain AdapterBase at once, because pause and resume use the adapter
    // without a null check.
    if (!Slot()) {
        Slot().reset(new PlatformManager());
        Slot()->adapter = std::make_unique<AdapterBase>();
    }
    return *Slot();
}

// Destroys the manager together with its adapter, so a reference taken from Instance earlier must
// not be used afterwards.
void PlatformManager::ResetInstance() {
    Slot().reset();
}

const char* PlatformManager::PrivacyPromptText() {
    return "Kiln keeps your progress on this device and shows ads to pay for the game. "
           "Do you accept the privacy terms?";
}

bool PlatformManager::IsAgreed() const {
    // A key that was never saved reads as 0 and counts as not agreed.
    return engine::SettingsStore::Instance().GetInt(kAgreeKey, 0) == 1;
}

void PlatformManager::Answer(bool agreed) {
    if (agreed) {
        agreeAgreement();
        engine::Log::Info("Privacy terms accepted");
        return;
    }
    engine::Log::Info("Privacy terms refused; quitting");
    engine::Application::Quit();
}

engine::Routine PlatformManager::waitAgreement() {
    // Quitting ends the wait too, so the end of this routine alone does not prove that the player
    // agreed.
    co_await engine::WaitUntil{[this] { return IsAgreed() || engine::Application::QuitRequested(); }};
}

engine::Routine PlatformManager::initSDK() {
    co_return;
}
engine::Routine PlatformManager::showHomeAd() {
    co_return;
}

void PlatformManager::showVideo(AdCallback callback) {
    ++mVideoRequests;
    const int code = mScriptedVideoCode.value_or(AdCode_Failed);
    engine::Log::Info("PlatformManager showVideo -> " + std::to_string(code));
    // The callback moves into the posted task, so it may be empty and the caller's own copy need
    // not outlive this call.
    engine::MainThreadDispatcher::Post([callback = std::move(callback), code] {
        if (callback) callback(code, code == 0 ? "" : "failed");
    });
}

void PlatformManager::showAd(const std::string& scene, std::function<void()> success,
                             std::function<void(const std::string&)> fail) {
    showAd(scene, {}, std::move(success), std::move(fail));
}

void PlatformManager::showAd(const std::string& scene, const std::vector<std::string>&, std::function<void()>,
                             std::function<void(const std::string&)> fail) {
    engine::Log::Info("PlatformManager showAd " + scene + " -> failed (no ad network)");
    if (fail) engine::MainThreadDispatcher::Post([fail = std::move(fail)] { fail("failed"); });
}

void PlatformManager::showBanner(bool) {}
void PlatformManager::hideBanner() {}
bool PlatformManager::isBannerOpened() {
    return false;
}
void PlatformManager::showInterstitialAd(AdCallback callback) {
    if (callback) callback(AdCode_Failed, "failed");
}
void PlatformManager::showCustomAd(engine::Vec3, engine::Vec2, AdCallback callback) {
    if (callback) callback(AdCode_Failed, "failed");
}
void PlatformManager::addClickTimes() {
    engine::Log::Info("addClickTimes");
}
void PlatformManager::vibrateShort() {}
void PlatformManager::showTip(const std::string& msg) {
    engine::Log::Info(msg);
}
void PlatformManager::pause() {
    running = false;
    adapter->pause();
}
void PlatformManager::resume() {
    running = true;
    adapter->resume();
}

}  // namespace Brisk
