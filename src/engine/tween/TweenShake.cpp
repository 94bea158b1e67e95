/*
 * Builds a shake as a list of offsets and reads it back by fraction. BuildShakeOffsets chains
 * random directions, each derived from the one before, while SampleShake only interpolates, so one
 * list replays the same shake every time.
 */
#include "engine/tween/TweenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {

Vec3 RandomDirection() {
    for (;;) {
        const Vec3 p = Random::InsideUnitSphere();
        const float len = glm::length(p);
        if (len > 1e-3f) return p / len;
    }
}

// Roughly back where it came from, turned by up to `randomness` degrees about a random axis.
Vec3 NextDirection(const Vec3& previous, float randomness) {
    Vec3 axis = glm::cross(previous, RandomDirection());
    // The cross product of nearly parallel directions is too short to give an axis, so a fixed
    // direction well away from `previous` replaces the random one.
    if (glm::length(axis) < 1e-3f)
        axis = glm::cross(previous, std::abs(previous.y) < 0.9f ? math::kUp : math::kRight);
    const float turn = Random::Range(-randomness, randomness);
    return glm::normalize(math::AngleAxis(turn, axis) * -previous);
}

}  // namespace

void BuildShakeOffsets(const ShakeSettings& s, std::vector<Vec3>& offsets) {
    // At least 2 steps, so one real offset lies between the zeros. With fading, 0.5 s at 10 per
    // second gives 5 steps and fades of 0.8, 0.6, 0.4 and 0.2.
    const int count = std::max(2, static_cast<int>(std::lround(s.duration * static_cast<float>(s.vibrato))));
    offsets.assign(static_cast<std::size_t>(count) + 1, Vec3(0.f));
    Vec3 direction = RandomDirection();
    for (int i = 1; i < count; ++i) {
        if (i > 1) direction = NextDirection(direction, s.randomness);
        const float fade = s.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.f;
        offsets[i] = direction * (s.strength * fade);
    }
}

Vec3 SampleShake(const std::vector<Vec3>& offsets, float fraction) {
    if (offsets.size() < 2) return Vec3(0.f);
    const auto segments = static_cast<float>(offsets.size() - 1);
    const float u = std::clamp(fraction, 0.f, 1.f) * segments;
    // At fraction 1 the index stays on the last pair, whose end is the closing zero.
    const auto i = std::min(static_cast<std::size_t>(u), offsets.size() - 2);
    return glm::mix(offsets[i], offsets[i + 1], u - static_cast<float>(i));
}

}  // namespace engine
