#pragma once

#include <cstdint>

namespace Brisk {

/// Runs before the first scene exists.
class Init {
public:
    static constexpr std::uint32_t kRandomSeed = 2199032;
    /// Seeds the game's random stream with a fixed value, so every launch draws the same sequence.
    static void OnBeforeSceneLoadRuntimeMethod();
};

}  // namespace Brisk
