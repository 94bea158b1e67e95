#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ads/IAdsPlatform.h"
#include "framework/singleton/TzSceneSingleton.h"

namespace Brisk {

class MockAdsUI;

/// Shows a normal or a rewarded ad through the installed ad network, or through the on-screen
/// mock ad when none is installed, so a game runs and is tested without any ad SDK.
class AdsMgr : public TzSceneSingleton<AdsMgr> {
public:
    MockAdsUI* mockAdsUI = nullptr;
    /// The real network; none by default.
    std::shared_ptr<IAdsPlatform> AdsPlatform;

    /// Keeps the MockAdsUI of the child "MockAdsUI", building that child from the template
    /// "UI/MockAdsUI" when the scene has none.
    void InitSingleton() override;
    void ShowAd();
    /// `actionName` names the placement for reports; the network is not told it.
    void ShowRewardAd(const std::string& actionName, IAdsPlatform::RewardCallback callback);

private:
    MockAdsUI* FindOrBuildMock();
};

}  // namespace Brisk
