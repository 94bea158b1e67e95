#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/refs/RefAchievement.h"
#include "data/refs/RefMission.h"

namespace Kiln {

/// Highest floor (layout level) a board reaches.
inline constexpr int kContentMaxFloor = 8;

/// The mission rows as loaded (a cell that does not parse reads 0, so 0 is where a bad cell shows):
/// MissionId at least 1, IsActive 0 or 1, a global type 1 to 7, a Condition from 1 (at most
/// `factoryCount` for reaching a factory, 8 for a floor), a coin reward (every table reward is
/// replaced by coins of income × 100) and a Desc with one "{0}". Empty when usable; else the
/// first problem as "table <name>, line <n>, column <c>: <reason>".
std::string CheckMissionRows(const std::vector<std::shared_ptr<RefMission>>& rows, int factoryCount);

/// The achievement rows as loaded: Index at least 1, FactoryID 1 to `factoryCount` (worlds past the
/// table have none), FloorNum 0 to 8, a target trunc(Difficulty × Condition) of at least 1, Profit
/// finite and not negative, a Desc with "{0}".
std::string CheckAchievementRows(const std::vector<std::shared_ptr<RefAchievement>>& rows, int factoryCount);

}  // namespace Kiln
