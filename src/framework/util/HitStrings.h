#pragma once

#include <string>

namespace Brisk {

/// The English tip texts of the global data manager. The trailing spaces are part of the texts.
struct HitStrings {
    std::string AdNotLoadedd = "AD Not Loaded!";
    std::string NoEnoughtDiamond = "Diamond Not Enought ";
    std::string NoEnoughtGold = "Gold Not Enought ";
    std::string Unlocked = "Is Unlocked!";
    std::string Locked = "Is Locked!";
    std::string CanNotUnlock = "Not Match Unlock Condition!";
    std::string InEffect = "Buff Is In Effect!";
    std::string CheckFailed = "Check Failed!";
    std::string DebugForRewardAD = "Show Reward AD";
    std::string DebugForNoRewardAD = "No Reward AD";
    std::string DebugForIntertitialAd = "Show Intertitial AD";
    std::string DebugForNoIntertitialAd = "No Intertitial AD";
};

}  // namespace Brisk
