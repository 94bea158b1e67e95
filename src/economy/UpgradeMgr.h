#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/RefEnums.h"
#include "economy/UpgradeInfo.h"
#include "framework/observable/Subject.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

/// The research items of the upgrade table, grouped by currency, and the profit they add. Exists
/// only with upgrades switched on; its Init reads the table and the stored levels and nothing else.
class UpgradeMgr : public Brisk::LogicSingleton<UpgradeMgr> {
public:
    std::map<UpgradeType, std::vector<std::unique_ptr<UpgradeInfo>>> upgradeDic;
    /// Told of every level change.
    Brisk::Subject mSubject;

    void Init() override;
    void Clear() {}

    /// The profit of kind `type` that applies in factory `facID`: items of that factory and of
    /// every factory (FactoryID 0).
    float GetProfit(ProfitType type, int facID) const;
    /// Epic: every epic item. Common: the items of `curFacID` whose price is still a number.
    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type, int curFacID) const;
    /// Items of `facID` and of every factory that can be bought now.
    int GetCanUpgradeCount(int facID) const;
    void OnItemLevelChange();

private:
    void InitDic();
    /// One boost-time point is one more minute of boost; also applied at start-up, so a bought
    /// level holds after a restart.
    void ApplyBoostTime() const;
};

}  // namespace Kiln
