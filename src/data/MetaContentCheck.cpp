/*
 * Checks loaded mission and achievement rows against the ranges the game can use and describes the
 * first problem found. The two public functions refuse an empty table, then pass each row to a
 * per-row check until one returns text. An empty string means success throughout, so the message
 * itself carries the result. The factory limit comes from the caller, while the floor limit is a
 * constant.
 */
#include "data/MetaContentCheck.h"

#include <cmath>
#include <string_view>

namespace Kiln {

namespace {

std::string Problem(const char* table, const RefBase& row, const char* column, const std::string& reason) {
    return std::string("table ") + table + ", line " + std::to_string(row.line) + ", column " + column +
           ": " + reason;
}

// Both bounds are inclusive, matching the comparisons in the callers.
std::string Range(int value, int low, int high) {
    return std::to_string(value) + " is not from " + std::to_string(low) + " to " + std::to_string(high);
}

int Placeholders(std::string_view text) {
    int count = 0;
    // The search resumes after the three matched characters, so "{0}{0}" counts 2, while "{1}" and
    // "{0:n}" count 0.
    for (auto at = text.find("{0}"); at != std::string_view::npos; at = text.find("{0}", at + 3))
        ++count;
    return count;
}

int MaxCondition(MissionType type, int factoryCount) {
    if (type == MissionType::T_ReachFactory) return factoryCount;
    if (type == MissionType::T_ReachFloor) return kContentMaxFloor;
    // The largest 32-bit int: the other types have no upper limit, so only the lower bound of 1
    // can fail.
    return 2147483647;
}

std::string CheckMission(const RefMission& m, int factoryCount) {
    constexpr const char* t = "Refdata/Mission";
    // Compared as a number because a loaded value need not be a named member. Null (0) and the
    // types from 100 up are refused here.
    const int type = static_cast<int>(m.MissionType);
    if (m.MissionId < 1) return Problem(t, m, "MissionId", std::to_string(m.MissionId) + " is below 1");
    if (m.IsActive != 0 && m.IsActive != 1) return Problem(t, m, "IsActive", Range(m.IsActive, 0, 1));
    if (type < 1 || type > 7) return Problem(t, m, "MissionType", "only the global types 1 to 7 are offered");
    // Taken after the type check, as the limit depends on the type: with 5 factories, reaching
    // factory 6 is refused, but a Condition of 6 is fine for reaching a floor.
    const int high = MaxCondition(m.MissionType, factoryCount);
    if (m.Condition < 1 || m.Condition > high) return Problem(t, m, "Condition", Range(m.Condition, 1, high));
    if (m.RewardType != RewardType::Coin)
        return Problem(t, m, "RewardType", "the reward is paid in coins (income x 100); write Coin");
    if (Placeholders(m.Desc) != 1) return Problem(t, m, "Desc", "'" + m.Desc + "' needs one {0}");
    return {};
}

std::string CheckAchievement(const RefAchievement& a, int factoryCount) {
    constexpr const char* t = "Refdata/Achievement";
    if (a.Index < 1) return Problem(t, a, "Index", std::to_string(a.Index) + " is below 1");
    if (a.FactoryID < 1 || a.FactoryID > factoryCount)
        return Problem(t, a, "FactoryID", Range(a.FactoryID, 1, factoryCount));
    if (a.FloorNum < 0 || a.FloorNum > kContentMaxFloor)
        return Problem(t, a, "FloorNum", Range(a.FloorNum, 0, kContentMaxFloor));
    // The target is cut to a whole number: 0.5 x 1 gives 0 and is refused, 0.5 x 3 gives 1.5, cut
    // to 1, and passes.
    const float target = a.Difficulty * static_cast<float>(a.Condition);
    // The negated comparison also catches NaN, for which >= is false. Infinity would pass it and
    // needs the second test.
    if (!(std::trunc(target) >= 1.f) || !std::isfinite(target))
        return Problem(t, a, "Condition", "Difficulty x Condition must give a target of at least 1");
    if (!std::isfinite(a.Profit) || a.Profit < 0.f)
        return Problem(t, a, "Profit", "the profit must be a number of 0 or more");
    // Unlike a mission text, this one may repeat the placeholder.
    if (Placeholders(a.Desc) < 1) return Problem(t, a, "Desc", "'" + a.Desc + "' needs a {0}");
    return {};
}

}  // namespace

std::string CheckMissionRows(const std::vector<std::shared_ptr<RefMission>>& rows, int factoryCount) {
    if (rows.empty()) return "table Refdata/Mission: the table has no rows";
    // Stops at the first bad row in load order. The pointers are dereferenced untested, so the
    // list must hold no null.
    for (const auto& row : rows)
        if (std::string problem = CheckMission(*row, factoryCount); !problem.empty()) return problem;
    return {};
}

std::string CheckAchievementRows(const std::vector<std::shared_ptr<RefAchievement>>& rows, int factoryCount) {
    if (rows.empty()) return "table Refdata/Achievement: the table has no rows";
    for (const auto& row : rows)
        if (std::string problem = CheckAchievement(*row, factoryCount); !problem.empty()) return problem;
    return {};
}

}  // namespace Kiln
