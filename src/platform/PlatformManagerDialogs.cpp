#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "platform/PlatformManager.h"

namespace Brisk {

// The privacy gate's dialogs and the on-screen log. Stand-in until the dialogs exist: the
// first-start question is asked through mPrivacyPrompt (a terminal) when one is installed.

void PlatformManager::showFirstStartTip() {
    if (IsAgreed() || mPromptShown) return;
    mPromptShown = true;
    if (!mPrivacyPrompt) {
        engine::Log::Info("Waiting for the privacy agreement");
        return;
    }
    if (auto answer = mPrivacyPrompt(PrivacyPromptText())) Answer(*answer);
}

void PlatformManager::agreeAgreement() {
    engine::SettingsStore::Instance().SetInt("agreeUserAgreement", 1);
}

void PlatformManager::ShowPrivacyPolicy() {
    engine::Log::Info("ShowPrivacyPolicy " + adapter->getPrivacyUrl());
}
void PlatformManager::ShowUserAgreement() {
    engine::Log::Info("ShowUserAgreement");
}
void PlatformManager::openLogView() {
    engine::Log::Info("openLogView: no log view in this build");
}

}  // namespace Brisk
