#pragma once

#include <cstdint>

namespace Brisk {

/// Numbered messages of Send. The numbers are fixed; there is no message 0.
enum class SendType : std::int32_t {
    LoadingProgress = 1,
    UnlockAllView = 2,
    SpeedBoostOpen = 3,            // bool: boost now on
    BuffChange = 4,                // bool: buff now on
    AutoCollectOpen = 5,           // bool: auto-collect now on
    ShowTip = 6,                   // layout fixed by the tips
    ShowFlyReward = 7,             // none
    ShowFlyBtn = 8,                // FlyRewardType, bool: shown
    ShowFlyCoin = 9,               // CurrencyType, glm::vec3 world start, int coin count
    MissionTip = 10,               // none
    MissionValueChange = 11,       // none
    MissionComplete = 12,          // int
    AchievementCanComplete = 13,   // int
    AchievementProfitChange = 14,  // none
    ResearchRefresh = 15,          // none
    FactoryChange = 16,            // none
    RefreshPurchView = 17,
    PurchasePending = 18,
    PurchaseSuccess = 19,
    PurchaseFail = 20,
    PurchaseRestoreResult = 21,
    ClickSpeedUp = 22,      // bool: touch speed-up now on
    SettlementIncome = 23,  // none
    CloseFlyView = 24,      // none
};

}  // namespace Brisk
