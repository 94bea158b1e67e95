#pragma once

#include <cstdint>

namespace Kiln {

/// Where a ball is in its lap.
enum class HeroState : std::int32_t {
    None = 0,
    Pipe = 1,
    Stair_Spline = 2,
    Stair_Physics = 3,
    Rise = 4,
    ReturnStart = 5,
    ReturnBorn = 6,
    InDeputy = 7,
    ReadyRise = 8,
};

}  // namespace Kiln
