#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace Kiln {

/// The game's main status. A sub status maps to the first of these (in this order) sharing a bit.
enum class GameMainStatus : std::int32_t { Idle = 1, Ready = 2, Running = 20, Pause = 32, End = 192 };

/// Flags: one sub status may carry several.
enum class GameSubStatus : std::int32_t {
    Idle = 1,
    Ready = 2,
    Running = 4,
    Continue = 16,
    Pause = 32,
    EndSuccess = 64,
    EndFail = 128
};

/// What ActGameStatusChange reports.
struct GameStatusData {
    GameStatusData(GameMainStatus oldStatus, GameMainStatus newStatus, GameSubStatus newSubStatus)
        : OldStatus(oldStatus), NewStatus(newStatus), NewSubStatus(newSubStatus) {}
    GameMainStatus OldStatus;
    GameMainStatus NewStatus;
    GameSubStatus NewSubStatus;
};

}  // namespace Kiln

template <>
struct engine::EnumNames<Kiln::GameMainStatus> {
    using E = Kiln::GameMainStatus;
    static constexpr std::array<EnumEntry<E>, 5> kEntries{{{"Idle", E::Idle},
                                                           {"Ready", E::Ready},
                                                           {"Running", E::Running},
                                                           {"Pause", E::Pause},
                                                           {"End", E::End}}};
};

template <>
struct engine::EnumNames<Kiln::GameSubStatus> {
    using E = Kiln::GameSubStatus;
    static constexpr std::array<EnumEntry<E>, 7> kEntries{{{"Idle", E::Idle},
                                                           {"Ready", E::Ready},
                                                           {"Running", E::Running},
                                                           {"Continue", E::Continue},
                                                           {"Pause", E::Pause},
                                                           {"EndSuccess", E::EndSuccess},
                                                           {"EndFail", E::EndFail}}};
};

namespace Kiln {

/// The main status a sub status stands for: the first main status, in declaration order, that
/// shares a bit with it (Running and Continue give Running); Idle when none does.
inline GameMainStatus MainStatusOf(GameSubStatus subStatus) {
    const auto bits = static_cast<std::int32_t>(subStatus);
    for (const auto& entry : engine::EnumNames<GameMainStatus>::kEntries)
        if ((static_cast<std::int32_t>(entry.value) & bits) != 0) return entry.value;
    return GameMainStatus::Idle;
}

inline std::string StatusName(GameMainStatus status) {
    std::string_view name = engine::EnumName(status);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(status)) : std::string(name);
}

/// A combination of flags reads as its members joined by ", ", like the log lines always showed.
inline std::string StatusName(GameSubStatus status) {
    std::string_view single = engine::EnumName(status);
    if (!single.empty()) return std::string(single);
    const auto bits = static_cast<std::int32_t>(status);
    std::string names;
    for (const auto& entry : engine::EnumNames<GameSubStatus>::kEntries) {
        if ((static_cast<std::int32_t>(entry.value) & bits) == 0) continue;
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names.empty() ? std::to_string(bits) : names;
}

}  // namespace Kiln
