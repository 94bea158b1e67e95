#pragma once

#include "engine/core/Log.h"

namespace Kiln {

/// What the global data manager asks of the ad-free manager (NoAdMgr) and the tap-count ad
/// trigger (AdTriggerMgr). Neither manager exists yet: until they land nobody is ad-free, the
/// banner follows the wish alone, and there is no tap counter to reset. Replace the bodies with
/// calls on the managers when they arrive; the callers stay as they are.
///
/// Inline on purpose: the data layer links below the game layers, so a caller there cannot rely
/// on a symbol of the meta library being pulled in.
class AdSeams {
public:
    /// NoAdMgr.IsNoAd: the player is ad-free (forever or for a while).
    static bool IsNoAd() { return false; }
    /// NoAdMgr.mIsShowBanner: the banner is wanted (`bannerWanted`, DataMgr.mIsShowBanner) and
    /// the player is not ad-free.
    static bool IsShowBanner(bool bannerWanted) { return bannerWanted && !IsNoAd(); }
    /// AdTriggerMgr.mClickCount = 0 before an ad starts. Without the manager this logs the line
    /// LogicSingleton<AdTriggerMgr>::Instance() would log, and resets nothing.
    static void ResetAdTriggerClickCount() { engine::Log::Error("AdTriggerMgr has not InitInstance!"); }
};

}  // namespace Kiln
