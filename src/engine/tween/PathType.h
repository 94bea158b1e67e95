#pragma once

#include <cstdint>

namespace engine {

/// The curve a path tween draws through its waypoints.
enum class PathType : std::uint8_t {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every waypoint
};

}  // namespace engine
