#include "platform/PlatformManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/io/SettingsStore.h"
#include "engine/routine/Routine.h"

namespace Brisk {

namespace {
constexpr const char* kAgreeKey = "agreeUserAgreement";
constexpr int kFailedCode = 2;
}  // namespace

PlatformManager& PlatformManager::Instance() {
    static PlatformManager manager;
    return manager;
}

const char* PlatformManager::PrivacyPromptText() {
    return "Kiln keeps your progress on this device and shows ads to pay for the game. "
           "Do you accept the privacy terms?";
}

bool PlatformManager::IsAgreed() const {
    return engine::SettingsStore::Instance().GetInt(kAgreeKey, 0) == 1;
}

void PlatformManager::Answer(bool agreed) {
    if (agreed) {
        engine::SettingsStore::Instance().SetInt(kAgreeKey, 1);
        engine::Log::Info("Privacy terms accepted");
        return;
    }
    engine::Log::Info("Privacy terms refused; quitting");
    engine::Application::Quit();
}

void PlatformManager::showFirstStartTip() {
    if (IsAgreed() || mPromptShown) return;
    mPromptShown = true;
    if (!mPrivacyPrompt) {
        engine::Log::Info("Waiting for the privacy agreement");
        return;
    }
    if (auto answer = mPrivacyPrompt(PrivacyPromptText())) Answer(*answer);
}

engine::Routine PlatformManager::waitAgreement() {
    co_await engine::WaitUntil{[this] { return IsAgreed() || engine::Application::QuitRequested(); }};
}

void PlatformManager::showVideo(AdCallback callback) {
    ++mVideoRequests;
    const int code = mScriptedVideoCode.value_or(kFailedCode);
    engine::Log::Info("PlatformManager showVideo -> " + std::to_string(code));
    engine::MainThreadDispatcher::Post([callback = std::move(callback), code] {
        if (callback) callback(code, code == 0 ? "" : "failed");
    });
}

void PlatformManager::showAd(const std::string& sceneName, AdCallback, AdCallback onFail) {
    engine::Log::Info("PlatformManager showAd " + sceneName + " -> failed (no ad network)");
    if (onFail)
        engine::MainThreadDispatcher::Post([onFail = std::move(onFail)] { onFail(kFailedCode, "failed"); });
}

void PlatformManager::showBanner(bool) {}
void PlatformManager::hideBanner() {}
void PlatformManager::vibrateShort() {}

}  // namespace Brisk
