#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The offsets a position shake passes through, evenly spaced in time.
struct ShakeSettings {
    float duration = 1.f;     // seconds
    float strength = 1.f;     // world units of the largest offset
    int vibrato = 10;         // offsets per second
    float randomness = 90.f;  // degrees each new direction may turn away from straight back
    bool fadeOut = true;      // offsets shrink linearly towards the end
};

/// Fills `offsets` (its memory reused) with zero, the shake offsets and zero again, so a shake
/// starts and ends on its start position. Directions are drawn from the game's random stream on
/// purpose: a shake moves the later draws like any other game event.
void BuildShakeOffsets(const ShakeSettings& settings, std::vector<Vec3>& offsets);

/// The offset at `fraction` (0..1) of the shake, straight between neighbouring offsets.
Vec3 SampleShake(const std::vector<Vec3>& offsets, float fraction);

}  // namespace engine
