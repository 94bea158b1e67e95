#pragma once

#include <memory>
#include <vector>

#include "data/RefEnums.h"
#include "engine/core/Signal.h"
#include "framework/keys/RewardType.h"
#include "framework/messages/LogicEvents.h"
#include "framework/messages/Simulation.h"
#include "framework/messages/UIEvents.h"
#include "framework/singleton/LogicSingleton.h"
#include "meta/MissionData.h"
#include "meta/MissionInfo.h"
#include "meta/MissionTrigger.h"

namespace Kiln {

/// The mission slots: table missions first, in table order and each once, then generated ones
/// whose targets follow the income. Progress comes from game messages; a paid slot is refilled at
/// once. Created by the launch only with missions switched on.
class MissionMgr : public Brisk::LogicSingleton<MissionMgr> {
public:
    RewardType DefaultRewardType = RewardType::Diamond;
    RewardType mDefaultRewardType = RewardType::Diamond;
    int DefaultMaxMissionCount = 3;
    int mMaxMissionCount = 3;
    std::vector<MissionType> mRandomTypeList;
    int CompleteCount = 0;
    std::vector<std::unique_ptr<MissionInfo>> mCurMissionList;
    std::vector<std::unique_ptr<MissionData>> mMissionDataList;
    std::unique_ptr<DoubleMT> mKeyTotalEarn;
    std::unique_ptr<DoubleMT> mKeyTotalSpend;
    std::unique_ptr<IntMT> mKeyReachFac;
    std::unique_ptr<IntMT> mKeyReachFloor;
    std::unique_ptr<IntMT> mKeySummonHeroTimes;
    std::unique_ptr<IntMT> mKeyMergeHeroTimes;
    std::unique_ptr<IntMT> mKeyUpgradeAttrTimes;

    void Init() override;
    ~MissionMgr() override;
    void Clear() {}

    /// Every generated type (101 to 109), in enum order.
    static std::vector<MissionType> mDynamicMissionTypeList();
    /// The type of every slot in slot order, Null included.
    std::vector<MissionType> mCurMissionTypes() const;

    void InitMissionData();
    void FillMissionInfo(MissionInfo& info);
    void UpdateDataByGlobal(MissionInfo* missionInfo);
    void RefreshMissionTip();
    MissionInfo* MissionInfoByType(MissionType type) const;
    MissionData* GetMissionData(int missionID) const;
    void CompleteMission(int index);
    /// Pays and refills without the completion test (after the skip video).
    void OnCompleteMission(int index);

    void OnCoinChange(const Brisk::LGCoinChange& evt);
    void OnKillEnemy(const Brisk::LGEventKillEnemy& evt);
    void OnKillBoss(const Brisk::LGEventKillBoss& evt);
    void OnPlayTimeChange(double newVal, double oldVal);
    void OnFactoryUnlock(const Brisk::LGEventFactoryUnlock& evt);
    void OnFloorUnlock(const Brisk::LGEventFloorUnlock& evt);
    void OnSummonHero(const Brisk::LGEventAddHero& evt);
    void OnMergeHero(const Brisk::LGEventMergeHero& evt);
    void OnUpgradeAttr(const Brisk::LGEventUpgradeAttr& evt);
    void OnFinishAdClickCount(const Brisk::LGRVRewardUser& evt);
    void OnFinishAdClickMulti(const Brisk::UIEventRewardMulti& evt);

private:
    void Subscribe();
    void Unsubscribe();
    bool FillFixedMission(MissionInfo& info, double base);
    void FillDynamicMission(MissionInfo& info, double base);
    void Advance(MissionType type, double val);
    void PayReward(const MissionInfo& slot);

    std::shared_ptr<Brisk::Simulation::Call> mInitCall;
    engine::Signal<double, double>* mPlaySecondsSignal = nullptr;
    engine::Signal<double, double>::Token mPlaySecondsToken = 0;
};

}  // namespace Kiln
