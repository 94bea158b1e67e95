#pragma once

#include <memory>
#include <string>

#include "framework/keys/ScalarCfgKeys.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

/// The rating prompt: remembered for good once shown. Whether it was shown also decides if the
/// offline and new-floor windows ask for an interstitial when they are dismissed.
class RateMgr : public Brisk::LogicSingleton<RateMgr> {
public:
    std::unique_ptr<Brisk::BoolCfgKey> mKeyIsShowRateWindow;
    /// The store page where players rate the game, from the build's platform configuration.
    std::string mRatePageUrl;

    void Init() override;
    ~RateMgr() override;
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    bool mIsShowRateWindow() const { return mKeyIsShowRateWindow->Val(); }
    /// Sets the flag first (so declining counts as shown), then opens the rating window.
    void ShowRateWindow();
    /// The store's rating page: the build's configured page in the browser, if it has one.
    void ShowRate();
};

}  // namespace Kiln
