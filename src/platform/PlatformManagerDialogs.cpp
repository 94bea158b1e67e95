/*
 * Builds the platform windows from templates under one overlay canvas, which ShowDialog makes on
 * first need and later windows share. The privacy gate starts in showFirstStartTip, which stores
 * the agreement, asks through the terminal prompt or opens the dialog. The user agreement has its
 * placeholders filled from the platform configuration before its scroll content is resized. The
 * log window is made once and kept in logGo, and its cells read their lines from logList.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomScrollRectIndex.h"
#include "framework/ui/ScrollRectEx.h"
#include "platform/LogView.h"
#include "platform/PlatformComponents.h"
#include "platform/PlatformManager.h"
#include "platform/SetLogText.h"

namespace Brisk {

// The privacy gate's dialogs and the on-screen log, on the manager's overlay canvas.

namespace {
constexpr const char* kFirstStartTip = "UI/Platform/FirstStartTip";
constexpr const char* kUserAgreement = "UI/Platform/UserAgreement";
constexpr const char* kLog = "UI/Platform/Log";
constexpr const char* kAgreementText = "Scroll View/Viewport/Content/Content";
constexpr int kOverlaySortingOrder = 32767;
constexpr float kAgreementMargin = 40.f;

// Above every game canvas, so the dialogs take the touches first.
engine::Canvas* MakeOverlayCanvas() {
    engine::RectTransform* rect = engine::RectTransform::Create("PlatformCanvas");
    auto* canvas = rect->gameObject().AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kOverlaySortingOrder;
    auto* scaler = rect->gameObject().AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {750.f, 1350.f};
    return canvas;
}

// Each localized term writes into the Text on its own object; a term without one gets no setter.
void BindTerms(engine::GameObject& root) {
    for (engine::LocalizedText* term : root.GetComponentsInChildren<engine::LocalizedText>(true))
        if (auto* text = term->gameObject().GetComponent<engine::Text>())
            term->SetSetter([text](const std::string& value) { text->SetText(value); });
}

// Returns null when the template cannot be instantiated, so callers check the result before using
// it.
engine::GameObject* ShowDialog(PlatformManager& manager, const char* path) {
    RegisterPlatformComponents();
    if (!manager.canvas) manager.canvas = MakeOverlayCanvas();
    engine::GameObject* dialog =
        engine::Instantiate(engine::Resources::LoadTemplate(path), &manager.canvas->transform());
    if (dialog) BindTerms(*dialog);
    return dialog;
}

// The search resumes behind the inserted text, so a value that contains the placeholder itself
// cannot loop forever: after putting "abc" at position 0 it goes on from 3. The searched text must
// not be empty, since an empty string is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

void PlatformManager::showFirstStartTip() {
    // Where no agreement is needed it is stored anyway, because the start-up wait looks only at
    // the saved value and would otherwise never pass.
    if (!adapter->needPrivacyAgreement()) {
        engine::Log::Info("不需要隐私协议");
        agreeAgreement();
        return;
    }
    if (IsAgreed()) {
        engine::Log::Info("已经同意隐私协议");
        return;
    }
    // Set before asking, so repeated calls do not ask twice, even when the terminal prompt gave no
    // answer.
    if (mPromptShown) return;
    mPromptShown = true;
    engine::Log::Info("显示隐私协议");
    // A headless run with a terminal asks there; everywhere else the dialog asks.
    if (mPrivacyPrompt) {
        if (auto answer = mPrivacyPrompt(PrivacyPromptText())) Answer(*answer);
        return;
    }
    ShowDialog(*this, kFirstStartTip);
}

void PlatformManager::agreeAgreement() {
    engine::SettingsStore::Instance().SetInt("agreeUserAgreement", 1);
}

void PlatformManager::ShowPrivacyPolicy() {
    engine::UrlOpener::Open(adapter->getPrivacyUrl());
}

void PlatformManager::ShowUserAgreement() {
    engine::GameObject* dialog = ShowDialog(*this, kUserAgreement);
    // A missing window, path or Text component all end in the same null, so one check covers the
    // three cases.
    engine::Transform* at = dialog ? dialog->transform().Find(kAgreementText) : nullptr;
    auto* text = at ? at->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) {
        engine::Log::Error(std::string(kUserAgreement) + " has no text at " + kAgreementText);
        return;
    }
    std::string agreement = text->text();
    // Without a configuration the placeholders stay in the text. The closing brace is part of each
    // search text, so "{OperatingCompany}" does not match inside "{OperatingCompanyEmail}".
    if (const PlatformConfig* cfg = adapter->config()) {
        ReplaceAll(agreement, "{OperatingCompany}", cfg->OperatingCompany);
        ReplaceAll(agreement, "{OperatingCompanyEmail}", cfg->OperatingCompanyEmail);
        ReplaceAll(agreement, "{OperatingCompanyAddr}", cfg->OperatingCompanyAddr);
    }
    // The final text has to be set before preferredHeight is read below, or the content would be
    // sized for the unfilled template. A preferred height of 1000 gives a content height of 1040;
    // the width is kept.
    text->SetText(agreement);
    // The content grows with the text so the scroll view reaches its end.
    if (auto* content = at->parent()->gameObject().GetComponent<engine::RectTransform>())
        content->SetSizeDelta({content->sizeDelta().x, text->preferredHeight() + kAgreementMargin});
}

void PlatformManager::openLogView() {
    // logGo is a plain pointer kept between openings, so the log window must be hidden on close,
    // not destroyed.
    if (!logGo) {
        logGo = ShowDialog(*this, kLog);
        LogView* view = logGo ? logGo->GetComponent<LogView>() : nullptr;
        if (!view || !view->scroll) {
            engine::Log::Error(std::string(kLog) + " has no log list");
            return;
        }
        // Cells look up their line when they are filled, not when the window is made. An index
        // past the end gives an empty text, and so does a negative one, which the cast turns into
        // a huge number.
        view->scroll->ItemSetter = [this, detail = view->detail](CustomScrollRectIndex& cell) {
            const auto index = static_cast<std::size_t>(cell.Index());
            if (auto* text = cell.gameObject().GetComponentInChildren<engine::Text>(true))
                text->SetText(index < logList.size() ? std::string(logList[index]) : std::string());
            if (auto* copy = cell.gameObject().GetComponent<SetLogText>()) copy->targetText = detail;
        };
        // Called after ItemSetter is assigned, so the cells it brings up can already be filled.
        view->scroll->SetTotal(static_cast<int>(logList.size()));
    }
    logGo->SetActive(true);
}

}  // namespace Brisk
