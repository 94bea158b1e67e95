/*
 * Fills one mission record from a table line, matching columns to fields by name and converting
 * the mission and reward types to enums.
 */
#include "data/refs/RefMission.h"

namespace Kiln {

void RefMission::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    MissionId = GetInt("MissionId");
    IsActive = GetInt("IsActive");
    MissionType = GetEnum<Kiln::MissionType>("MissionType");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<Kiln::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}

}  // namespace Kiln
