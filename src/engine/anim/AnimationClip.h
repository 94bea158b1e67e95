#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

class GameObject;

/// Receives an alpha curve's value for an object (UI groups, materials); the engine layer has no
/// notion of alpha of its own.
using AlphaSetter = std::function<void(GameObject&, float)>;

/// A named set of curves over `length` seconds. Clips are shared: several Animations may play one.
struct AnimationClip {
    std::string name;
    float length = 0.f;  // seconds
    bool loop = false;   // wrap at the end, else hold the last pose and stop
    std::vector<AnimationCurve> curves;

    /// Writes the pose at `time` seconds onto `root` and the objects below it. Curves whose path is
    /// missing are skipped; the first such path is returned (empty when all were found).
    std::string_view Apply(GameObject& root, float time, const AlphaSetter& alpha) const;
};

}  // namespace engine
