#pragma once

#include <cstdint>

namespace engine {

/// What a looping tween does at the end of each loop.
enum class LoopType : std::uint8_t {
    Restart,      // jump back to the start value and play again
    Yoyo,         // play backwards, then forwards again
    Incremental,  // go on from the end value by the same change (0 -> 360, then 360 -> 720)
};

/// Loop count that never ends.
inline constexpr int kInfiniteLoops = -1;

}  // namespace engine
