/*
 * Routes each ad request to AdsPlatform when one is set, and otherwise to the mock that
 * InitSingleton found or built. The platform is checked on each call, so it may be installed after
 * start-up. With neither, a normal ad does nothing and a rewarded one is answered false.
 */
#include "framework/ads/AdsMgr.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsComponents.h"
#include "framework/ads/MockAdsUI.h"

namespace Brisk {

namespace {
constexpr const char* kMockName = "MockAdsUI";
constexpr const char* kMockTemplate = "UI/MockAdsUI";
constexpr float kNormalAdSeconds = 1.f;
constexpr float kRewardAdSeconds = 5.f;
}  // namespace

void AdsMgr::InitSingleton() {
    mockAdsUI = FindOrBuildMock();
    if (!mockAdsUI) engine::Log::Error("AdsMgr: no MockAdsUI; ads without a platform are refused");
}

MockAdsUI* AdsMgr::FindOrBuildMock() {
    // An existing child settles the result: if it lacks the component, this returns null and
    // builds nothing.
    if (engine::Transform* child = transform().Find(kMockName))
        return child->gameObject().GetComponent<MockAdsUI>();
    // Must come before the load, so that the template's component names are known.
    RegisterAdsComponents();
    engine::GameObject* built =
        engine::Instantiate(engine::Resources::LoadTemplate(kMockTemplate), &transform());
    if (!built) return nullptr;
    // Find searches by this name, so a later call reuses the child.
    built->name = kMockName;
    return built->GetComponent<MockAdsUI>();
}

void AdsMgr::ShowAd() {
    if (AdsPlatform) {
        AdsPlatform->ShowNormalAd();
        return;
    }
    if (mockAdsUI) mockAdsUI->ShowMessge("Normal Ads!", kNormalAdSeconds, [](bool) {});
}

void AdsMgr::ShowRewardAd(const std::string& /*actionName*/, IAdsPlatform::RewardCallback callback) {
    if (AdsPlatform) {
        AdsPlatform->ShowRewardAd(std::move(callback));
        return;
    }
    if (!mockAdsUI) {
        if (callback) callback(false);
        return;
    }
    mockAdsUI->ShowMessge("Reward Ads!", kRewardAdSeconds, [callback = std::move(callback)](bool result) {
        if (callback) callback(result);
    });
}

}  // namespace Brisk
