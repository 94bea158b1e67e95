/*
 * Keeps one mission slot in stored keys and measures its progress. Either SetData overload
 * replaces the whole mission and restarts its birth time; IncData then adds progress, tells the
 * listeners and lets MissionMgr recount the completable slots. Progress and mIsLimitedIn only read
 * that state.
 */
#include "meta/MissionInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/TextFormat.h"
#include "framework/messages/Send.h"
#include "meta/MissionData.h"
#include "meta/MissionMgr.h"

namespace Kiln {

MissionInfo::MissionInfo(int index) : MissionIndex(index) {
    // The index is part of each key name, so a slot finds its own values again only while its
    // index and these spellings stay the same.
    const std::string i = std::to_string(index);
    mMissionID = std::make_unique<Brisk::IntCfgKey>("Missiont_ID_" + i, 0);
    mData = std::make_unique<Brisk::DoubleCfgKey>("Missiont_Data_" + i, 0.0);
    mTarget = std::make_unique<Brisk::DoubleCfgKey>("Missiont_Target_" + i, 0.0);
    mReward = std::make_unique<Brisk::DoubleCfgKey>("Missiont_Reward_" + i, 0.0);
    mRewardType = std::make_unique<RewardTypeCfgKey>("Missiont_RewardType_" + i, RewardType::Diamond);
    mDesc = std::make_unique<Brisk::StringCfgKey>("Missiont_Desc_" + i, "");
    mType = std::make_unique<Brisk::IntCfgKey>("Missiont_Type_" + i, 0);
}

void MissionInfo::SetData(const MissionData& missionData) {
    const RefMission& row = *missionData.refMission;
    mData->SetVal(0.0);
    mMissionID->SetVal(row.MissionId);
    mTarget->SetVal(row.Condition);
    mReward->SetVal(row.RewardValue);
    mRewardType->SetVal(row.RewardType);
    mDesc->SetVal(row.Desc);
    // The type goes last: a slot that Reset had emptied stops being Null only when its other
    // values are in place.
    mType->SetVal(static_cast<int>(row.MissionType));
    Born();
}

void MissionInfo::SetData(Kiln::MissionType missionType, double target, double reward, RewardType rewardType,
                          const std::string& desc) {
    engine::Log::Info("Mission setData target " + engine::text::DoubleToString(target));
    mData->SetVal(0.0);
    // Generated missions carry id 0 instead of a table id, which replaces the id of a table
    // mission that used the slot before.
    mMissionID->SetVal(0);
    mTarget->SetVal(target);
    mReward->SetVal(reward);
    mRewardType->SetVal(rewardType);
    mDesc->SetVal(desc);
    mType->SetVal(static_cast<int>(missionType));
    Born();
}

void MissionInfo::IncData(double val) {
    // Not capped at the target: 95 of 100 plus 10 stores 105, which still completes, while
    // Progress shows 1.
    mData->SetVal(mData->Val() + val);
    Brisk::Send::SendMsg(Brisk::SendType::MissionValueChange);
    if (MissionMgr::HasInstance()) MissionMgr::Instance()->RefreshMissionTip();
}

float MissionInfo::Progress() const {
    const double target = mTarget->Val();
    // Written as a negated test so that a NaN target also gives 0 and is not divided by.
    if (!(target > 0.0)) return 0.f;
    const double fraction = mData->Val() / target;
    // clamp would pass a NaN through, so it is caught first. 25 of 200 gives 0.125.
    return std::isnan(fraction) ? 0.f : static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

bool MissionInfo::mIsLimitedIn(float secs) const {
    // The end is exclusive: born at 100 s with 30 s allowed, the answer turns false at 130 s. A
    // slot restored from storage has birth time 0, so its window counts from the start of game
    // time.
    return engine::Time::GameTime() < static_cast<double>(mMissionBornTime) + secs;
}

void MissionInfo::Born() {
    mMissionBornTime = static_cast<float>(engine::Time::GameTime());
}

}  // namespace Kiln
