#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/refs/RefAchievement.h"

namespace Kiln {

enum class AchievementState : std::int32_t { Doing = 1, Complete = 3 };
enum class AchievementType : std::int32_t { Product = 0 };

/// One achievement with its progress and state, stored under "AchievementCurValue_" and
/// "AchievementState_" + the row's index.
class AchievementData {
public:
    static constexpr const char* ACHIEVEMENT_CUR_VALUE_KEY = "AchievementCurValue_{0}";
    static constexpr const char* ACHIEVEMENT_STATE_KEY = "AchievementState_{0}";

    explicit AchievementData(std::shared_ptr<RefAchievement> ref);

    std::shared_ptr<RefAchievement> refAchievement;

    int CurValue() const { return m_curValue; }
    AchievementState State() const { return m_state; }

    /// Difficulty × Condition in single precision, truncated.
    int GetCondition() const;
    /// 0 to 1; 0 for a condition of 0 (a content error the table check reports).
    float GetProgress() const;
    bool CanComplete() const;
    /// Counts `value` when it was reported for this row's floor (or the row takes any floor).
    void AddValue(int floorNum, int value);
    void Complete();

private:
    std::string Key(const char* format) const;
    void SetCurValue(int value);

    /// Made once: a hit that counts must not build key strings.
    std::string mCurValueKey;
    std::string mStateKey;

    int m_curValue = 0;
    AchievementState m_state = AchievementState::Doing;
};

}  // namespace Kiln
