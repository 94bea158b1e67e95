#include "meta/MissionData.h"

#include <utility>

#include "engine/io/SettingsStore.h"

namespace Kiln {

MissionData::MissionData(std::shared_ptr<RefMission> ref) : refMission(std::move(ref)) {
    const int stored = engine::SettingsStore::Instance().GetInt(StateKey(), 0);
    // A value from no known state (an edited save) offers the row again rather than losing it.
    if (stored == static_cast<int>(MissionState::Doing) || stored == static_cast<int>(MissionState::Complete))
        m_state = static_cast<MissionState>(stored);
}

void MissionData::SetState(MissionState state) {
    m_state = state;
    engine::SettingsStore::Instance().SetInt(StateKey(), static_cast<int>(state));
}

std::string MissionData::StateKey() const {
    return MISSION_STATE + std::to_string(refMission->MissionId);
}

}  // namespace Kiln
