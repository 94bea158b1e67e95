#pragma once

#include <functional>

namespace Brisk {

/// An ad network as the ads facade sees it. Whoever installs a real network implements this.
class IAdsPlatform {
public:
    /// true: the player watched the ad to its end.
    using RewardCallback = std::function<void(bool)>;

    virtual ~IAdsPlatform() = default;
    virtual void ShowNormalAd() = 0;
    /// Answers `callback` once, when the ad is over.
    virtual void ShowRewardAd(RewardCallback callback) = 0;
};

}  // namespace Brisk
