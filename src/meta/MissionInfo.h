#pragma once

#include <memory>
#include <string>

#include "data/RefEnums.h"
#include "framework/keys/RewardTypeCfgKey.h"
#include "framework/keys/ScalarCfgKeys.h"

namespace Kiln {

class MissionData;

/// One mission slot; every field but the birth time is stored under "Missiont_<Field>_" + index,
/// so a slot continues after a restart with its type, progress, target, reward and text.
class MissionInfo {
public:
    explicit MissionInfo(int index);

    int MissionIndex = 0;
    std::unique_ptr<Brisk::IntCfgKey> mMissionID;
    std::unique_ptr<Brisk::DoubleCfgKey> mData;
    std::unique_ptr<Brisk::DoubleCfgKey> mTarget;
    /// Stored as a double: income × 100 passes the int range within a few worlds.
    std::unique_ptr<Brisk::DoubleCfgKey> mReward;
    std::unique_ptr<RewardTypeCfgKey> mRewardType;
    std::unique_ptr<Brisk::StringCfgKey> mDesc;
    std::unique_ptr<Brisk::IntCfgKey> mType;
    /// Game time in seconds when the slot was last given a mission; not stored.
    float mMissionBornTime = 0.f;

    Kiln::MissionType MissionType() const { return static_cast<Kiln::MissionType>(mType->Val()); }

    /// A fixed mission from its table row.
    void SetData(const MissionData& missionData);
    /// A generated mission.
    void SetData(Kiln::MissionType missionType, double target, double reward, RewardType rewardType,
                 const std::string& desc);
    void IncData(double val);
    bool CanComplete() const { return mTarget->Val() > 0 && mData->Val() >= mTarget->Val(); }
    /// Progress as a fraction for the fill bar: 0 for a slot without a target.
    float Progress() const;
    /// Empties the slot; the other keys keep their values until it is given a mission again.
    void Reset() { mType->SetVal(static_cast<int>(MissionType::Null)); }
    bool mIsLimitedIn(float secs) const;

private:
    void Born();
};

}  // namespace Kiln
