#pragma once

#include <string>

#include "data/LaunchTuning.h"

namespace Kiln {

/// The launch component's tuning values that the economy reads, with the launch's own defaults.
/// The launch hands its authored values over with FromLaunch before it creates the registry;
/// tools and tests that build the economy without a launch set them here.
struct EconomyTuning {
    /// Price of unlocking factory 2; each later factory costs 25 times the one before.
    double mBaseFacUnlockCost = 2000000;
    /// Board size of a newly unlocked factory.
    int mDefaultLayoutLevel = 1;
    HeroMaxLevelRelateType mHeroMaxLevelRelateType = HeroMaxLevelRelateType::ChangeBySize;
    HeroSummonLevelRelateType mHeroSummonLevelRelateType = HeroSummonLevelRelateType::Fixed2One;
    int mHeroSummonLevelRelateVal = 2;
    /// First folder of every resource path ("Kiln").
    std::string mProjectShortName = "Kiln";

    static EconomyTuning& Current() {
        static EconomyTuning tuning;
        return tuning;
    }

    /// Copies the launch's authored values; called by the launch before FactoryDataMgr is created.
    static void FromLaunch(const LaunchTuning& launch) {
        EconomyTuning& tuning = Current();
        tuning.mBaseFacUnlockCost = launch.mBaseFacUnlockCost;
        tuning.mDefaultLayoutLevel = launch.mDefaultLayoutLevel;
        tuning.mHeroMaxLevelRelateType = launch.mHeroMaxLevelRelateType;
        tuning.mHeroSummonLevelRelateType = launch.mHeroSummonLevelRelateType;
        tuning.mHeroSummonLevelRelateVal = launch.mHeroSummonLevelRelateVal;
        tuning.mProjectShortName = launch.ProjectShortName();
    }

    /// `path` under the project folder, as the launch's ProjectResPath gives it.
    std::string ProjectResPath(const std::string& path) const { return mProjectShortName + "/" + path; }
};

}  // namespace Kiln
