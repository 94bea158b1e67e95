#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

/// A small xorshift128 generator; cheap to copy, fully determined by its seed.
class Rng {
public:
    explicit Rng(std::uint32_t seed = 0) { Seed(seed); }
    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();
    /// Uniform in [0, 1].
    float Value();
    /// Uniform int in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Uniform point inside the unit sphere.
    glm::vec3 InsideUnitSphere();

private:
    std::uint32_t mX = 0, mY = 0, mZ = 0, mW = 0;
};

/// The game's one random stream. Game rules draw from it; visual effects use their own Rng so
/// that a particle never changes a game outcome. The launch seeds it with a fixed value.
class Random {
public:
    static void InitState(std::uint32_t seed) { Stream().Seed(seed); }
    static float Value() { return Stream().Value(); }
    static int Range(int minInclusive, int maxExclusive) {
        return Stream().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Stream().Range(minInclusive, maxInclusive);
    }
    static glm::vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    static Rng& Stream();
};

}  // namespace engine
