#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/refs/RefMission.h"

namespace Kiln {

enum class MissionState : std::int32_t { Idle = 0, Doing = 1, Complete = 2 };

/// One active row of the mission table with its state, stored under "MissionState_" + id: a row
/// is offered once (Idle to Doing) and never again once paid (Complete).
class MissionData {
public:
    static constexpr const char* MISSION_STATE = "MissionState_";

    explicit MissionData(std::shared_ptr<RefMission> ref);

    std::shared_ptr<RefMission> refMission;

    MissionState State() const { return m_state; }
    void SetState(MissionState state);
    void Complete() { SetState(MissionState::Complete); }

private:
    std::string StateKey() const;
    MissionState m_state = MissionState::Idle;
};

}  // namespace Kiln
