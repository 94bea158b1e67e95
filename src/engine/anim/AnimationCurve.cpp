/*
 * Samples a curve by finding the two keys around the requested time and blending their values.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

Vec3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return Vec3(0.f);
    // Finds the first key strictly later than time, so of several keys with the same time the last
    // one listed takes effect.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    if (property == AnimProperty::Active) return a.value;
    const float span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 give w = 0.5 / 2 = 0.25.
    const float w = span > 0.f ? (time - a.time) / span : 1.f;
    return glm::mix(a.value, b.value, w);
}

}  // namespace engine
