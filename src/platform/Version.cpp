#include "platform/Version.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"

namespace Brisk {

namespace {
constexpr int kTapsBeforeLog = 6;

std::string Label(const PlatformConfig* cfg) {
    std::string text = "版本号:{0},版本名称:{1}";
    text.replace(text.find("{0}"), 3, cfg ? std::to_string(cfg->VersionCode) : "");
    text.replace(text.find("{1}"), 3, cfg ? cfg->VersionName : "");
    return text;
}
}  // namespace

void Version::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Connect([this] { AddClickTimes(); });
    if (auto* text = gameObject().GetComponentInChildren<engine::Text>(true))
        text->SetText(Label(PlatformConfig::Instance()));
}

void Version::AddClickTimes() {
    ++clickTimes;
    if (clickTimes > kTapsBeforeLog) PlatformManager::Instance().openLogView();
}

}  // namespace Brisk
