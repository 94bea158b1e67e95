#pragma once

#include <memory>
#include <string>

#include "data/refs/RefUpgrade.h"
#include "framework/keys/ScalarCfgKeys.h"

namespace Kiln {

/// One research item: its table row and its stored level ("UpgradeLv_<Index>").
class UpgradeInfo {
public:
    std::shared_ptr<RefUpgrade> refUpgrade;
    std::unique_ptr<Brisk::IntCfgKey> mLevel;

    explicit UpgradeInfo(std::shared_ptr<RefUpgrade> record);

    int Level() const { return mLevel->Val(); }
    bool IsMax() const { return Level() >= refUpgrade->Max; }
    /// Level / Max; 0 for a Max of 0 (a content error the content check reports).
    float GetLvProgress() const;
    /// Epic items everywhere, common items in their own factory.
    bool IsUnLock() const;
    /// The price of the next level in its currency; infinite past double's range.
    double GetCost() const;
    /// Unlocked, not at Max, a finite price and a balance that pays it.
    bool CanUpgrade() const;
    /// Levels a rewarded video would give now: 1 when the item is unlocked, not at Max and cannot
    /// be afforded, else 0.
    int CanFreeUpgradeCount() const;
    /// Profit × lv; lv 0 means the current level.
    float GetProfit(int lv = 0) const;
    /// "+15%", "+1 min" or "-3%", by the kind of profit.
    std::string GetProfitStr(int lv) const;
    /// One level up, paid unless `isFree`. Refused (false) at Max and, when paid, when the balance
    /// does not cover the price, so a balance never goes negative.
    bool Upgrade(bool isFree);

private:
    double Balance() const;
    void Pay(double cost);
};

}  // namespace Kiln
