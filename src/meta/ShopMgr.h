#pragma once

#include <map>
#include <vector>

#include "data/RefEnums.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

class RefShop;

/// One item of the shop, bought with diamonds.
struct ShopItemInfo {
    const RefShop* mRefShop = nullptr;

    /// The player has the item's price in diamonds.
    bool CanUnlocked() const;
    /// A time warp at a base income of 0 would take diamonds for nothing: it is not on offer then.
    bool IsOffered() const;
    /// Coins a time warp pays now: `Value` seconds of base income.
    double TimeWarpCoins() const;
    /// Buys the item: a boost starts (or lengthens) the profit buff, a time warp pays its coins.
    /// Without the diamonds, or while not on offer, nothing is taken.
    void Unlock() const;
};

/// The shop's items by kind, in table order.
class ShopMgr : public Brisk::LogicSingleton<ShopMgr> {
public:
    std::map<ItemType, std::vector<ShopItemInfo>> mItemInfoDic;

    void Init() override;
    void Clear() { mItemInfoDic.clear(); }
    /// That kind's items; an empty list for a kind without any.
    const std::vector<ShopItemInfo>& GetTypeList(ItemType type) const;
};

}  // namespace Kiln
