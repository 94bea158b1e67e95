#pragma once

#include <functional>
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
    CommonAD_MissionSkip = 93,
    CommonAD_Spin = 94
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
        case CommonAdType::CommonAD_Spin:
            return "CommonAD_Spin";
    }
    return std::to_string(adType);
}

/// What the global data manager asks of the ad-free manager (NoAdMgr) and the tap-count ad trigger
/// (AdTriggerMgr), which sit above it. Each manager installs its hooks when it is created; the
/// windows above them call the managers themselves. Without a manager nobody is ad-free, the banner
/// follows the wish alone, and there is no tap counter to reset.
class AdSeams {
public:
    static inline std::function<bool()> sIsNoAd;
    static inline std::function<void()> sResetAdTriggerClickCount;

    /// NoAdMgr.IsNoAd: the player is ad-free (forever or for a while).
    static bool IsNoAd() { return sIsNoAd && sIsNoAd(); }
    /// NoAdMgr.mIsShowBanner: the banner is wanted (`bannerWanted`, DataMgr.mIsShowBanner) and
    /// the player is not ad-free.
    static bool IsShowBanner(bool bannerWanted) { return bannerWanted && !IsNoAd(); }
    /// AdTriggerMgr.mClickCount = 0 before an ad starts. Without the manager this logs the line
    /// LogicSingleton<AdTriggerMgr>::Instance() would log, and resets nothing.
    static void ResetAdTriggerClickCount() {
        if (sResetAdTriggerClickCount)
            sResetAdTriggerClickCount();
        else
            engine::Log::Error("AdTriggerMgr has not InitInstance!");
    }

    /// Drops every hook (tests, restart).
    static void Reset() {
        sIsNoAd = nullptr;
        sResetAdTriggerClickCount = nullptr;
    }
};

}  // namespace Kiln
