/*
 * Keeps one achievement's count and state, writing each change to the settings store at once.
 * AddValue raises the count until the target is reached and announces that moment; Complete then
 * closes the achievement and tells its listeners.
 */
#include "meta/AchievementData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/io/SettingsStore.h"
#include "framework/messages/Send.h"
#include "meta/AchievementMgr.h"

namespace Kiln {

AchievementData::AchievementData(std::shared_ptr<RefAchievement> ref)
    : refAchievement(std::move(ref)),
      mCurValueKey(Key(ACHIEVEMENT_CUR_VALUE_KEY)),
      mStateKey(Key(ACHIEVEMENT_STATE_KEY)) {
    auto& store = engine::SettingsStore::Instance();
    // A negative stored count is read as 0.
    m_curValue = std::max(0, store.GetInt(mCurValueKey, 0));
    // Only Doing and Complete exist; any other stored number (0, 2, an edited save) is still to do.
    const int state = store.GetInt(mStateKey, static_cast<int>(AchievementState::Doing));
    m_state = state == static_cast<int>(AchievementState::Complete) ? AchievementState::Complete
                                                                    : AchievementState::Doing;
}

std::string AchievementData::Key(const char* format) const {
    std::string key = format;
    // The format must contain "{0}", or replace throws. With Index 7, "Name_{0}" becomes "Name_7".
    key.replace(key.find("{0}"), 3, std::to_string(refAchievement->Index));
    return key;
}

int AchievementData::GetCondition() const {
    // The fraction is dropped: difficulty 1.5 and condition 5 give 7.5, so the target is 7.
    const float target = refAchievement->Difficulty * static_cast<float>(refAchievement->Condition);
    // Written as a negation so that NaN ends up here along with negative targets.
    if (!(target >= 0.f)) return 0;
    if (target >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(target));
}

float AchievementData::GetProgress() const {
    const int condition = GetCondition();
    // Avoids dividing by zero.
    if (condition <= 0) return 0.f;
    return std::clamp(static_cast<float>(m_curValue) / static_cast<float>(condition), 0.f, 1.f);
}

bool AchievementData::CanComplete() const {
    return m_state == AchievementState::Doing && m_curValue >= GetCondition();
}

void AchievementData::AddValue(int floorNum, int value) {
    const int floor = refAchievement->FloorNum;
    // A row with floor 0 counts events from every floor. Leaving once the target is met keeps the
    // message below from being sent twice.
    if ((floor != floorNum && floor != 0) || m_state != AchievementState::Doing || CanComplete()) return;
    // Added in 64 bits, so a large value is clamped instead of overflowing.
    const long long sum = static_cast<long long>(m_curValue) + value;
    SetCurValue(static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
    if (CanComplete())
        Brisk::Send::SendMsg(Brisk::SendType::AchievementCanComplete, {refAchievement->FactoryID});
}

void AchievementData::Complete() {
    if (!CanComplete()) return;
    m_state = AchievementState::Complete;
    // State is stored before the notices go out, so listeners already find it complete.
    engine::SettingsStore::Instance().SetInt(mStateKey, static_cast<int>(m_state));
    if (AchievementMgr::HasInstance()) AchievementMgr::Instance()->mSubject.Notify();
    Brisk::Send::SendMsg(Brisk::SendType::AchievementProfitChange);
}

void AchievementData::SetCurValue(int value) {
    m_curValue = value;
    engine::SettingsStore::Instance().SetInt(mCurValueKey, value);
}

}  // namespace Kiln
