/*
 * Shows the version code and name in a label and counts taps on its button until the log view
 * opens. Start fills the label and subscribes to language changes, each of which rebuilds the text
 * from the current translation and PlatformConfig.
 */
#include "platform/Version.h"

#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"

namespace Brisk {

namespace {
constexpr int kTapsBeforeLog = 6;

constexpr const char* kLabel = "版本号:{0},版本名称:{1}";

// Replaces the first occurrence of the slot only; a translation without the slot stays as it is.
void Fill(std::string& text, std::string_view slot, const std::string& value) {
    if (const auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), value);
}

// The label in the player's language; the build's own wording without a translation.
std::string Label(const PlatformConfig* cfg) {
    std::string text = engine::Localization::HasTerm("Version_Label")
                           ? engine::Localization::Translate("Version_Label")
                           : std::string(kLabel);
    // Without a config both slots become blank. With code 12 and name "1.2" the built-in wording
    // reads "版本号:12,版本名称:1.2".
    Fill(text, "{0}", cfg ? std::to_string(cfg->VersionCode) : "");
    Fill(text, "{1}", cfg ? cfg->VersionName : "");
    return text;
}
}  // namespace

void Version::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Connect([this] { AddClickTimes(); });
    ShowLabel();
    mLanguageToken = engine::Localization::OnLanguageChanged().Connect([this] { ShowLabel(); });
}

Version::~Version() {
    // The handler captures this, so it must not outlive the label. A zero token means Start never
    // connected it.
    if (mLanguageToken) engine::Localization::OnLanguageChanged().Disconnect(mLanguageToken);
}

void Version::ShowLabel() {
    if (auto* text = gameObject().GetComponentInChildren<engine::Text>(true))
        text->SetText(Label(PlatformConfig::Instance()));
}

void Version::AddClickTimes() {
    ++clickTimes;
    if (clickTimes > kTapsBeforeLog) PlatformManager::Instance().openLogView();
}

}  // namespace Brisk
