/*
 * Declares the mission record, filled by LoadByLine from the columns named like its fields.
 */
#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"
#include "framework/keys/RewardType.h"

namespace Kiln {

/// One row of the mission table.
class RefMission : public RefRecord<RefMission> {
public:
    int MissionId = 0;
    int IsActive = 0;
    // The member has the same name as its enum, so the type needs the Kiln:: qualifier here and in
    // LoadByLine.
    Kiln::MissionType MissionType{};
    int Condition = 0;
    std::string Desc;
    Kiln::RewardType RewardType{};
    int RewardValue = 0;

    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const RecordView& value, int loadLine) override;
};

}  // namespace Kiln
