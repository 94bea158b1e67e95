#pragma once

#include <vector>

#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

class RefSpin;

/// One prize of the lucky wheel.
struct SpinInfo {
    const RefSpin* refSpin = nullptr;

    /// Coins: `Value` seconds of base income; diamonds: `Value`; an item: 1.
    double GetRewardValue() const;
    /// Pays GetRewardValue() in the prize's currency (an item pays nothing).
    void GetReward() const;
};

/// The lucky wheel's prizes in table order and their total weight.
class SpinMgr : public Brisk::LogicSingleton<SpinMgr> {
public:
    std::vector<SpinInfo> infoList;
    int totalProbability = 0;

    void Init() override { InitDic(); }
    void InitDic();
    void Clear() {}
    /// The `Index` of a prize drawn by weight; 0 when no prize has a positive weight.
    int GetSpinIndex() const;
    /// The prize with row `index`; null when there is none.
    const SpinInfo* GetSpinInfo(int index) const;
    /// The row drawn for `r` in 1..totalProbability: the first whose running weight reaches it.
    int IndexForDraw(int r) const;
};

}  // namespace Kiln
