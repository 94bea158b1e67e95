#pragma once

#include <string>

#include "engine/core/Log.h"

namespace Kiln {

/// Ad-paid actions with a daily limit for ad-free players (the upgrade buttons name theirs).
enum class CommonAdType : int {
    CommonAD_Income = 88,
    CommonAD_Size = 89,
    CommonAD_SubSize = 90,
    CommonAD_Merge = 91,
    CommonAD_Runner = 92,
    CommonAD_MissionSkip = 93
};

/// The member name of an action ("CommonAD_Size"); the number for one this build does not know.
inline std::string CommonAdTypeName(int adType) {
    switch (static_cast<CommonAdType>(adType)) {
        case CommonAdType::CommonAD_Income:
            return "CommonAD_Income";
        case CommonAdType::CommonAD_Size:
            return "CommonAD_Size";
        case CommonAdType::CommonAD_SubSize:
            return "CommonAD_SubSize";
        case CommonAdType::CommonAD_Merge:
            return "CommonAD_Merge";
        case CommonAdType::CommonAD_Runner:
            return "CommonAD_Runner";
        case CommonAdType::CommonAD_MissionSkip:
            return "CommonAD_MissionSkip";
    }
    return std::to_string(adType);
}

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
    /// AdTriggerMgr.IncClickCount on every upgrade-button tap; logs as above until the manager lands.
    static void IncAdTriggerClickCount() { engine::Log::Error("AdTriggerMgr has not InitInstance!"); }
    /// NoAdMgr.IsLimiteForMax(adType, limit): an ad-free player used up today's ad-paid uses of
    /// `adType`. Nobody is ad-free yet, so never.
    static bool IsLimiteForMax(int adType, int limit) {
        (void)adType;
        (void)limit;
        return false;
    }
    /// NoAdMgr.IncLimitCount(adType, n) after an ad-paid use; there are no daily counts to keep
    /// while nobody is ad-free.
    static void IncLimitCount(int adType, int count) {
        (void)adType;
        (void)count;
    }
};

}  // namespace Kiln
