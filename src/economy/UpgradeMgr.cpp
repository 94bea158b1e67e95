/*
 * Builds one item per table row, then answers profit sums, lists and counts by walking them.
 * Nothing is cached, so each answer reflects the stored levels at that moment. A level change has
 * to be reported through OnItemLevelChange for observers and the boost time to follow.
 */
#include "economy/UpgradeMgr.h"

#include <cmath>
#include <string>

#include "data/DataMgr.h"
#include "engine/core/Log.h"
#include "framework/messages/Send.h"

namespace Kiln {

namespace {
bool AppliesTo(const RefUpgrade& r, int facID) {
    return r.FactoryID == facID || r.FactoryID == 0;
}
}  // namespace

void UpgradeMgr::Init() {
    InitDic();
    ApplyBoostTime();
}

// Clearing destroys the items, so pointers handed out by GetTypeList do not survive a second call.
void UpgradeMgr::InitDic() {
    upgradeDic.clear();
    for (const auto& record : RefUpgrade::loadOrder)
        upgradeDic[record->UpgradeType].push_back(std::make_unique<UpgradeInfo>(record));
}

float UpgradeMgr::GetProfit(ProfitType type, int facID) const {
    float sum = 0.f;
    for (const auto& [kind, items] : upgradeDic)
        for (const auto& item : items)
            if (AppliesTo(*item->refUpgrade, facID) && item->refUpgrade->ProfitType == type)
                sum += item->GetProfit();
    return sum;
}

// The pointers stay owned by upgradeDic, and items keep the table's load order.
std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type, int curFacID) const {
    engine::Log::Info("GetTypeList " + std::to_string(curFacID));
    std::vector<UpgradeInfo*> list;
    const auto it = upgradeDic.find(type);
    if (it == upgradeDic.end()) return list;
    for (const auto& item : it->second) {
        if (type == UpgradeType::Epic) {
            list.push_back(item.get());
        } else if (item->refUpgrade->FactoryID == curFacID && std::isfinite(item->GetCost())) {
            list.push_back(item.get());
        }
    }
    return list;
}

int UpgradeMgr::GetCanUpgradeCount(int facID) const {
    int count = 0;
    for (const auto& [kind, items] : upgradeDic)
        for (const auto& item : items)
            if (AppliesTo(*item->refUpgrade, facID) && item->CanUpgrade()) ++count;
    return count;
}

// Observers and the refresh message come first, so they run before the new boost time is set.
void UpgradeMgr::OnItemLevelChange() {
    mSubject.Notify();
    Brisk::Send::SendMsg(Brisk::SendType::ResearchRefresh);
    ApplyBoostTime();
}

void UpgradeMgr::ApplyBoostTime() const {
    // Factory 0 matches only items that apply everywhere. Points are minutes and the call takes
    // seconds: 2 points add 120.
    DataMgr::Instance()->ResetMaxBoostTimeByAdd(60.f * GetProfit(ProfitType::BoostTime, 0));
}

}  // namespace Kiln
