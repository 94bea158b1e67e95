/*
 * Draws prizes by weight and pays them. InitDic lists the rows and sums their positive weights,
 * GetSpinIndex draws a number within that sum, IndexForDraw turns it into a row's Index, and
 * GetSpinInfo finds the prize for that Index. The list and the sum must stay in step, so a change
 * to infoList needs a new total.
 */
#include "meta/SpinMgr.h"

#include "data/DataMgr.h"
#include "data/refs/RefSpin.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/core/Random.h"

namespace Kiln {

double SpinInfo::GetRewardValue() const {
    if (!refSpin) return 0.0;
    switch (refSpin->RewardType) {
        case RewardType::Coin:
            return FactoryMgr::Instance().IncomeBasePerSec() * refSpin->Value;
        case RewardType::Item:
            return 1.0;
        case RewardType::Diamond:
            return refSpin->Value;
    }
    return 0.0;
}

void SpinInfo::GetReward() const {
    if (!refSpin) return;
    if (refSpin->RewardType == RewardType::Diamond)
        DataMgr::Instance()->AddDiamond(GetRewardValue());
    else if (refSpin->RewardType == RewardType::Coin)
        CoinMgr::Instance()->AddCoin(GetRewardValue());
}

void SpinMgr::InitDic() {
    infoList.clear();
    totalProbability = 0;
    for (const auto& [index, row] : RefSpin::cacheMap) {
        infoList.push_back(SpinInfo{row.get()});
        // Content checks refuse negative weights; one that slipped through only counts as none.
        if (row->Probability > 0) totalProbability += row->Probability;
    }
}

int SpinMgr::GetSpinIndex() const {
    // An empty or all-zero wheel has no range to draw from.
    if (totalProbability <= 0) return 0;
    // The upper bound is exclusive, so the + 1 lets the last unit of weight be drawn.
    return IndexForDraw(engine::Random::Range(1, totalProbability + 1));
}

int SpinMgr::IndexForDraw(int r) const {
    int sum = 0;
    for (const SpinInfo& info : infoList) {
        if (info.refSpin->Probability > 0) sum += info.refSpin->Probability;
        // Weights 10, 30 and 60 give draws 1 to 10 to the first row, 11 to 40 to the second and 41
        // to 100 to the third. A row without weight leaves the sum as it was, so it is not picked
        // for an r of 1 or more.
        if (sum >= r) return info.refSpin->Index;
    }
    return 0;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const SpinInfo& info : infoList)
        if (info.refSpin->Index == index) return &info;
    return nullptr;
}

}  // namespace Kiln
