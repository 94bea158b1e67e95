#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "platform/AdStrategy.h"
#include "platform/PlatformManager.h"
#include "platform/RemoteConfig.h"
#include "platform/VideoBox.h"

namespace Brisk {

// The ad strategy engine: an ad scene's list of ad kinds, shown one after the other. Rewarded
// videos and boxes are waited for; runs of custom and interstitial ads go on in the background.

namespace {
constexpr float kAnswerDelaySeconds = 0.1f;
constexpr const char* kNoAnswer = "no answer from the ad network in time";
}  // namespace

void PlatformManager::showAd(const std::string& scene, std::function<void()> success,
                             std::function<void(const std::string&)> fail) {
    showAd(scene, SplitStrategy(RemoteConfig::Instance().getAdConfig(scene, "")), std::move(success),
           std::move(fail));
}

void PlatformManager::showAd(const std::string& scene, const std::vector<std::string>& adList,
                             std::function<void()> success, std::function<void(const std::string&)> fail) {
    if (adList.empty())
        engine::Log::Info("广告场景:" + scene + ",没有配置广告策略");
    else
        engine::Log::Info("广告场景:" + scene + ",策略:" + JoinStrategy(adList));
    StartRoutine(_showAd(adList, std::move(success), std::move(fail)), "showAd");
}

engine::Routine PlatformManager::_showAd(std::vector<std::string> adList, std::function<void()> success,
                                         std::function<void(const std::string&)> fail) {
    AdOutcome outcome;
    for (std::size_t i = 0; i < adList.size(); ++i) {
        const std::string kind = TrimEntry(adList[i]);
        if (kind == "rewardedAd") {
            auto wait = std::make_shared<AdWait>();
            showVideo(AdWait::Answer(wait));
            co_await AwaitAd(wait, kRewardedWaitSeconds);
            outcome.Merge(wait->code, wait->message);
        } else if (kind == "customAd" || kind == "interstitialAd") {
            // A run of equal entries (compared untrimmed) is shown one after the other.
            int count = 1;
            for (; i + 1 < adList.size() && adList[i + 1] == kind; ++i)
                ++count;
            StartRoutine(kind == "customAd" ? _showMultiCustomAd(count) : _showMultiInterstitialAd(count),
                         kind);
        } else if (kind == "box") {
            co_await ShowBoxEntry();
        }
    }
    if (outcome.result != AdCode_Success) {
        if (fail) fail(outcome.errMsg);
    } else if (success) {
        success();
    }
}

engine::Routine PlatformManager::AwaitAd(std::shared_ptr<AdWait> wait, float limit) {
    co_await engine::WaitSeconds{kAnswerDelaySeconds};
    const double deadline = engine::Time::UnscaledTime() + limit;
    // Named awaiters: a temporary one holding captures is destroyed twice by this compiler.
    const engine::WaitUntil answered{
        [wait, deadline] { return !wait->waiting || engine::Time::UnscaledTime() >= deadline; }};
    co_await answered;
    if (!wait->waiting) co_return;
    engine::Log::Warning(std::string(kNoAnswer) + " (" + std::to_string(static_cast<int>(limit)) + " s)");
    wait->Expire(kNoAnswer);
}

// The native ads of a strategy skip showCustomAd's cooldown: they go straight to the adapter.
engine::Routine PlatformManager::_showMultiCustomAd(int count) {
    for (int n = 0; n < count; ++n) {
        auto wait = std::make_shared<AdWait>();
        const int width = engine::Screen::width();
        const int height = engine::Screen::height();
        adapter->showCustomAd(
            engine::Vec3(static_cast<float>(width / 2), static_cast<float>(height / 2), 0.f),
            engine::Vec2(static_cast<float>(width), static_cast<float>(height / 3)), AdWait::Answer(wait));
        co_await AwaitAd(wait, kAdRunWaitSeconds);
    }
}

engine::Routine PlatformManager::_showMultiInterstitialAd(int count) {
    for (int n = 0; n < count; ++n) {
        auto wait = std::make_shared<AdWait>();
        adapter->showInterstitialAd(AdWait::Answer(wait));
        co_await AwaitAd(wait, kAdRunWaitSeconds);
    }
}

// The box is ours and on screen, so it is waited for as long as it shows; its own rewarded
// request has the rewarded time limit.
engine::Routine PlatformManager::ShowBoxEntry() {
    const std::size_t k = static_cast<std::size_t>(currentBox % 2);
    ++currentBox;
    if (boxList.size() < k + 1)
        if (VideoBox* made = MakeBox()) boxList.push_back(made);
    if (boxList.size() < k + 1) {
        engine::Log::Warning("No treasure box " + std::to_string(k) +
                             " could be made; the box entry is skipped");
        co_return;
    }
    VideoBox* box = boxList[k];
    auto wait = std::make_shared<AdWait>();
    box->BeginBox(static_cast<int>(k), [wait] {
        engine::Log::Info("宝箱结束");
        wait->waiting = false;
    });
    co_await engine::WaitSeconds{kAnswerDelaySeconds};
    const engine::WaitUntil closed{[wait, box] { return !wait->waiting || !box->isActiveAndEnabled(); }};
    co_await closed;
}

VideoBox* PlatformManager::MakeBox() {
    // A desktop window is portrait when it is at least as tall as it is wide.
    const bool portrait = engine::Screen::height() >= engine::Screen::width();
    engine::Log::Info(portrait ? "当前屏幕方向是竖屏" : "当前屏幕方向是横屏");
    const engine::Template* look =
        engine::Resources::LoadTemplate(portrait ? "UI/PortraitBox" : "UI/LandscapeBox");
    engine::GameObject* made = look && canvas ? engine::Instantiate(look, &canvas->transform()) : nullptr;
    VideoBox* box = made ? made->GetComponentInChildren<VideoBox>(true) : nullptr;
    if (made && !box) engine::GameObject::Destroy(made);
    return box;
}

}  // namespace Brisk
