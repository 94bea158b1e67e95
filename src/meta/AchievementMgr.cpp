/*
 * Groups the achievement table by factory and turns each coin-earning event into progress and
 * bonus pay. InitDic fills infoDic and then subscribes; from there OnEarnCoin finds the current
 * factory, passes one hit to its achievements through AddAchievement and pays the share that
 * GetProfit returns. The query methods read the same map without changing it, and a factory
 * without rows has no entry in it.
 */
#include "meta/AchievementMgr.h"

#include <algorithm>

#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/core/Log.h"
#include "framework/messages/EventManager.h"

namespace Kiln {

AchievementMgr::~AchievementMgr() {
    // mListening is set only by InitDic, so a manager destroyed before its setup removes no
    // listener.
    if (mListening) Brisk::EventManager::RemoveListener(this, &AchievementMgr::OnEarnCoin);
}

void AchievementMgr::InitDic() {
    for (const auto& row : RefAchievement::loadOrder) {
        engine::Log::Info("AchievementMgr FactoryID " + std::to_string(row->FactoryID) + " " +
                          std::to_string(row->Index));
        // operator[] creates a factory's list at its first row, and appending keeps the load order
        // within each list.
        infoDic[row->FactoryID].push_back(std::make_unique<AchievementData>(row));
    }
    Brisk::EventManager::AddListener(this, &AchievementMgr::OnEarnCoin);
    mListening = true;
}

void AchievementMgr::AddAchievement(int FactoryID, int floorNum, int value) {
    auto it = infoDic.find(FactoryID);
    if (it == infoDic.end()) return;
    for (const auto& data : it->second)
        data->AddValue(floorNum, value);
}

float AchievementMgr::GetProfit(int facID) const {
    auto it = infoDic.find(facID);
    if (it == infoDic.end()) return 0.f;
    // Shares add up rather than multiply: completed rows of 0.25 and 0.5 give 0.75, so a hit of
    // 200 coins pays 150 more.
    float profit = 0.f;
    for (const auto& data : it->second)
        if (data->State() == AchievementState::Complete) profit += data->refAchievement->Profit;
    return profit;
}

AchievementMgr::DataList AchievementMgr::GetDataList(int facID) const {
    // The pointers stay owned by infoDic: callers must not delete them or keep them past the
    // manager.
    DataList list;
    auto it = infoDic.find(facID);
    engine::Log::Info("GetDataList facID " + std::to_string(facID) + " infoDic " +
                      std::to_string(infoDic.size()));
    if (it != infoDic.end())
        for (const auto& data : it->second)
            list.push_back(data.get());
    engine::Log::Info("GetDataList facID " + std::to_string(facID) + " dataList " +
                      std::to_string(list.size()));
    return list;
}

int AchievementMgr::GetCanCompleteCount(int facID) const {
    auto it = infoDic.find(facID);
    if (it == infoDic.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& d) { return d->CanComplete(); }));
}

int AchievementMgr::GetCanCompleteCountAll() const {
    int count = 0;
    for (const auto& [facID, list] : infoDic)
        count += GetCanCompleteCount(facID);
    return count;
}

void AchievementMgr::OnEarnCoin(const Brisk::LGEventEarnCoin& evt) {
    if (!FactoryDataMgr::HasInstance()) return;
    FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo();
    if (!factory) return;
    // The event names the table row (it wraps past the last factory); achievements belong to the
    // real factory, so worlds beyond the table have none.
    const int facID = FactoryDataMgr::Instance()->CurFacID();
    // Each event counts as one hit whatever its coin amount; the amount matters only for the bonus
    // below.
    AddAchievement(facID, factory->mLayoutLevel(), 1);
    const float profit = GetProfit(facID);
    if (profit > 0.f && evt.mCoin > 0.0 && CoinMgr::HasInstance())
        CoinMgr::Instance()->AddCoin(evt.mCoin * static_cast<double>(profit));
}

}  // namespace Kiln
