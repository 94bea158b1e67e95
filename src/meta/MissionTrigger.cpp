/*
 * Copies a stored lifetime counter into a mission slot and announces the change. The slot's value
 * is replaced, not increased, so processing the same counter twice does no harm.
 */
#include "meta/MissionTrigger.h"

#include "engine/core/Log.h"
#include "engine/io/TextFormat.h"
#include "framework/messages/Send.h"
#include "meta/MissionInfo.h"
#include "meta/MissionMgr.h"

namespace Kiln {

namespace {
void CopyInto(MissionInfo& missionInfo, double value) {
    missionInfo.mData->SetVal(value);
    // The value is set first, so whoever reacts to the message or redraws the tip reads the new
    // number.
    Brisk::Send::SendMsg(Brisk::SendType::MissionValueChange);
    if (MissionMgr::HasInstance()) MissionMgr::Instance()->RefreshMissionTip();
}
}  // namespace

void DoubleMT::ProcessMission(MissionInfo& missionInfo) {
    CopyInto(missionInfo, mKeyData->Val());
}

void IntMT::ProcessMission(MissionInfo& missionInfo) {
    engine::Log::Info("ProcessMission id:" + std::to_string(missionInfo.mMissionID->Val()) +
                      ",type:" + std::to_string(missionInfo.mType->Val()) + ", " +
                      engine::text::DoubleToString(missionInfo.mData->Val()) + "=" +
                      std::to_string(mKeyData->Val()));
    CopyInto(missionInfo, static_cast<double>(mKeyData->Val()));
}

}  // namespace Kiln
