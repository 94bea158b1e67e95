/*
 * Shows a test panel whose buttons call PlatformManager for ads, the first-start tip, click
 * counting and the log view. Open instantiates the template under the system canvas and returns
 * the panel's component. Start looks up the input field, connects the buttons by their paths, asks
 * for the first-start tip and starts a routine that waits for the agreement unless the platform is
 * already running.
 */
#include "debug/MetaAdPluginDemo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "framework/util/Util.h"
#include "platform/AdStrategy.h"
#include "platform/PlatformManager.h"
#include "ui/UIRootTwoD.h"

namespace Brisk {

namespace {
constexpr const char* kTemplate = "UI/MetaAdPluginDemo";

void ShowVideoForTest() {
    PlatformManager::Instance().showVideo([](int code, const std::string& msg) {
        engine::Log::Info("code:" + std::to_string(code) + ", msg:" + msg);
        // Code 0 counts as success; any other code shows the failure tip.
        PlatformManager::Instance().showTip(code == 0 ? "视频广告播放成功" : "视频广告播放失败");
    });
}
}  // namespace

MetaAdPluginDemo* MetaAdPluginDemo::Open() {
    // Registered before the template is loaded and instantiated, so that the component name can be
    // resolved to this class while the panel is built.
    engine::ComponentRegistry::Register<MetaAdPluginDemo>("MetaAdPluginDemo");
    const engine::Template* source = engine::Resources::LoadTemplate(kTemplate);
    UIRootTwoD* root = UIRootTwoD::Instance();
    // Without the template, the UI root or its system canvas there is nothing to build or attach
    // to, so callers must be ready for nullptr.
    if (!source || !root || !root->systemCanvas) {
        engine::Log::Warning("The ad test panel cannot be shown");
        return nullptr;
    }
    engine::GameObject* panel = engine::Instantiate(source, &root->systemCanvas->transform());
    return panel ? panel->GetComponent<MetaAdPluginDemo>() : nullptr;
}

// Finds the child at a path relative to the panel and connects the action to its Button. A wrong
// path or a child without a Button costs a warning and that one action, and the remaining buttons
// are still wired.
void MetaAdPluginDemo::Wire(const std::string& path, std::function<void()> action) {
    engine::Transform* child = transform().Find(path);
    engine::Button* button = child ? child->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Warning("MetaAdPluginDemo: no button at " + path);
        return;
    }
    button->onClick.Connect(std::move(action));
}

void MetaAdPluginDemo::Start() {
    engine::Log::Info("--start--");
    engine::Application::SetScreenNeverSleep(true);
    if (engine::Transform* field = transform().Find("Layout/Ad/InputField"))
        InputType = field->gameObject().GetComponent<engine::InputField>();
    // The handlers below capture this by reference, which binds them to the singleton itself and
    // not to the local name, so they remain usable after Start returns.
    PlatformManager& platform = PlatformManager::Instance();
    Wire("Layout/ShowPrivacy", [&platform] {
        // The saved agreement is removed first, so that the tip is requested with no earlier
        // answer stored.
        engine::SettingsStore::Instance().DeleteKey("agreeUserAgreement");
        platform.showFirstStartTip();
    });
    Wire("Layout/ShowCustomAdButton", [&platform] {
        // The size is read at each press, so it follows screen changes. On a 1080 x 1920 screen
        // the call gets (540, 960, 0) and (1080, 640).
        const int w = engine::Screen::width(), h = engine::Screen::height();
        platform.showCustomAd({w / 2, h / 2, 0}, {w, h / 3}, nullptr);
    });
    Wire("Layout/ShowVideoAdButton", ShowVideoForTest);
    Wire("Layout/ShowInterstitialAdButton", [&platform] { platform.showInterstitialAd(nullptr); });
    Wire("Layout/ShowBannerAdButton", [&platform] { platform.showBanner(true); });
    Wire("Layout/Ad/ShowAdButton", [this, &platform] {
        // The text is read when the button is pressed, so edits made after Start count. InputType
        // is checked because the lookup above may have found no field.
        platform.showAd("inputAd", SplitStrategy(InputType ? InputType->text() : std::string()), nullptr,
                        nullptr);
    });
    Wire("Layout/ClickAd", [&platform] { platform.addClickTimes(); });
    Wire("Layout/OpenLog", [&platform] { platform.openLogView(); });
    platform.showFirstStartTip();
    StartRoutine(WaitForAgreement(), "WaitForAgreement");
}

engine::Routine MetaAdPluginDemo::WaitForAgreement() {
    // Inside the game the launch has started the ad SDK already; starting it again would
    // initialise it twice, so the panel only waits when nothing has started it yet.
    PlatformManager& platform = PlatformManager::Instance();
    if (platform.running) co_return;
    // Nothing follows the wait here, so the panel itself takes no further step once it is over.
    co_await platform.waitAgreement();
}

}  // namespace Brisk
