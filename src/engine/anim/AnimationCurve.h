#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// What a curve drives on its object. Scalars (active, alpha) use the x of a key's value.
enum class AnimProperty {
    LocalPosition,  // world units, relative to the parent
    LocalEuler,     // degrees; interpolated as numbers, so 0 -> 720 spins twice
    LocalScale,
    Active,  // steps: x >= 0.5 is active
    Alpha,   // 0..1, handed to the Animation's alpha setter
};

struct Keyframe {
    float time = 0.f;  // seconds from the clip's start
    Vec3 value{0.f};
};

/// Keys of one property of one object below the animated root. Between keys the value is linear;
/// the active flag keeps the last key at or before the time. Before the first key the first value
/// holds, after the last the last.
struct AnimationCurve {
    std::string path;  // "" is the animated object itself, else "Child/Grandchild"
    AnimProperty property = AnimProperty::LocalPosition;
    std::vector<Keyframe> keys;  // sorted by time

    Vec3 Evaluate(float time) const;
};

}  // namespace engine
