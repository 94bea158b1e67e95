#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/messages/LogicEvents.h"
#include "framework/observable/Subject.h"
#include "framework/singleton/LogicSingleton.h"
#include "meta/AchievementData.h"

namespace Kiln {

/// Per-factory goals from the achievement table. What is counted: every earning hit of a ball in
/// the factory on screen, reported for the board (floor, the layout level) it hit on; an
/// achievement with FloorNum 0 takes hits on any board of its factory. A collected achievement
/// adds its Profit to its factory's hit earnings (0.1 = +10 %). Created by the launch only with
/// achievements switched on.
class AchievementMgr : public Brisk::LogicSingleton<AchievementMgr> {
public:
    using DataList = std::vector<AchievementData*>;

    std::map<int, std::vector<std::unique_ptr<AchievementData>>> infoDic;
    /// Notified on every collection.
    Brisk::Subject mSubject;

    void Init() override { InitDic(); }
    ~AchievementMgr() override;
    void Clear() {}

    void InitDic();
    void AddAchievement(int FactoryID, int floorNum, int value);
    /// The sum of Profit over the factory's collected achievements.
    float GetProfit(int facID) const;
    /// The factory's achievements in table order; empty for a factory without any.
    DataList GetDataList(int facID) const;
    int GetCanCompleteCount(int facID) const;
    /// Completable achievements over every factory (the side panel's red point).
    int GetCanCompleteCountAll() const;

    /// A hit on a board: counted for the factory on screen and paid its collected profit on top.
    void OnEarnCoin(const Brisk::LGEventEarnCoin& evt);

private:
    bool mListening = false;
};

}  // namespace Kiln
