#pragma once

#include <cstdint>

namespace engine {

/// How a rotation tween gets from its start to the given Euler angles (degrees).
enum class RotateMode : std::uint8_t {
    Fast,           // the shortest way, never more than 180 degrees
    FastBeyond360,  // each Euler angle runs from its start to the given value: 0 -> 360 is a full turn
    LocalAxisAdd,   // the given angles are added to the start rotation about its own axes
};

}  // namespace engine
