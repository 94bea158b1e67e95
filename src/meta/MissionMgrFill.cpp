/*
 * Chooses what goes into a mission slot and links it to saved progress. FillMissionInfo reads the
 * base income per second once, then tries the table missions, and draws a generated one only when
 * no table mission fits. Both paths leave out the types that mCurMissionTypes reports as held, and
 * both end in UpdateDataByGlobal, which copies a lifetime counter into the slot if the type has
 * one.
 */
#include <algorithm>
#include <string>

#include "economy/FactoryMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "meta/MissionMgr.h"

namespace Kiln {

namespace {

bool Contains(const std::vector<MissionType>& types, MissionType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

struct Drawn {
    double target;
    const char* desc;
};

/// Inclusive on both ends.
int RandomInt(int low, int high) {
    // Range leaves out its upper bound, so RandomInt(2, 4) can give 2, 3 or 4.
    return engine::Random::Range(low, high + 1);
}

Drawn DrawTarget(MissionType type, double base) {
    switch (type) {
        case MissionType::C_Earn:
            // The target is 20 to 50 minutes of base income: at 10 a second, a draw of 30 gives 10
            // * 60 * 30 = 18000.
            return {base * 60.0 * RandomInt(20, 50), "Earn {0} cash"};
        case MissionType::C_Spend:
            return {base * 60.0 * RandomInt(20, 50), "Spend {0} cash"};
        case MissionType::C_KillEnemyCount:
            return {static_cast<double>(RandomInt(2, 4)), "Kill Enemy {0} times"};
        case MissionType::C_KillBossCount:
            return {1.0, "Kill Boss"};
        case MissionType::C_WinFloor:
            return {static_cast<double>(RandomInt(2, 4)), "Win for {0} times"};
        case MissionType::C_MergeHeroTimes:
            return {static_cast<double>(RandomInt(3, 5)), "Merge for {0} times"};
        case MissionType::C_PlayTime:
            return {static_cast<double>(RandomInt(3, 5)), "Play for {0}m"};
        case MissionType::C_AdClickCount:
            return {static_cast<double>(RandomInt(3, 5)), "Click AD {0} Times"};
        default:
            return {1.0, "Click Multi AD"};
    }
}

}  // namespace

void MissionMgr::FillMissionInfo(MissionInfo& info) {
    const double base = FactoryMgr::Instance().IncomeBasePerSec();
    if (FillFixedMission(info, base)) return;
    FillDynamicMission(info, base);
}

bool MissionMgr::FillFixedMission(MissionInfo& info, double base) {
    const std::vector<MissionType> curTypes = mCurMissionTypes();
    for (const auto& data : mMissionDataList) {
        // A mission skipped because its type is held stays Idle, so a later fill can still take
        // it.
        if (data->State() != MissionState::Idle || Contains(curTypes, data->refMission->MissionType))
            continue;
        engine::Log::Info("FillMissionInfo MissionId:" + std::to_string(data->refMission->MissionId));
        // Leaving Idle is what stops the next fill from choosing the same mission again.
        data->SetState(MissionState::Doing);
        info.SetData(*data);
        // Kept as a double: as an int this passes the int range from about 21.5 M income a second.
        info.mReward->SetVal(base * 100.0);
        // Lifetime counters run before the mission exists: a player who has already summoned 7
        // heroes starts a summon mission at 7.
        UpdateDataByGlobal(&info);
        return true;
    }
    return false;
}

void MissionMgr::FillDynamicMission(MissionInfo& info, double base) {
    std::vector<MissionType> candidates = mRandomTypeList;
    // With no income both coin targets would come out as 0, so these two types are dropped from
    // the draw.
    if (base == 0.0)
        std::erase_if(candidates,
                      [](MissionType t) { return t == MissionType::C_Earn || t == MissionType::C_Spend; });
    const std::vector<MissionType> curTypes = mCurMissionTypes();
    std::erase_if(candidates, [&curTypes](MissionType t) { return Contains(curTypes, t); });
    if (candidates.empty()) {
        // The slot is left exactly as it came in when every candidate has been removed.
        engine::Log::Warning("not find mission");
        return;
    }
    const MissionType type = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    engine::Log::Info("FillMissionInfo type:" + std::to_string(static_cast<int>(type)));
    const Drawn drawn = DrawTarget(type, base);
    const int reward = RandomInt(6, 10);
    info.SetData(type, drawn.target, reward, mDefaultRewardType, drawn.desc);
    UpdateDataByGlobal(&info);
}

void MissionMgr::UpdateDataByGlobal(MissionInfo* missionInfo) {
    // Message handlers pass the result of MissionInfoByType straight in, and it is null when no
    // slot holds the type.
    if (!missionInfo) return;
    switch (missionInfo->MissionType()) {
        case MissionType::T_ReachFactory:
            return mKeyReachFac->ProcessMission(*missionInfo);
        case MissionType::T_ReachFloor:
            return mKeyReachFloor->ProcessMission(*missionInfo);
        case MissionType::T_SummonHeroTimes:
            return mKeySummonHeroTimes->ProcessMission(*missionInfo);
        case MissionType::T_MergeHeroTimes:
            return mKeyMergeHeroTimes->ProcessMission(*missionInfo);
        case MissionType::T_UpgradeAttrTimes:
            return mKeyUpgradeAttrTimes->ProcessMission(*missionInfo);
        case MissionType::T_Earn:
            return mKeyTotalEarn->ProcessMission(*missionInfo);
        case MissionType::T_Spend:
            return mKeyTotalSpend->ProcessMission(*missionInfo);
        default:
            // The remaining types have no lifetime counter; their progress is added to the slot
            // itself by Advance.
            return;
    }
}

}  // namespace Kiln
