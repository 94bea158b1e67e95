/*
 * Implements a xorshift generator whose float, integer and vector draws all come from NextUInt, so
 * the order of calls decides the results.
 */
#include "engine/core/Random.h"

namespace engine {

void Rng::Seed(std::uint32_t seed) {
    // Spread the seed with the usual MT initialisation constant so that small seeds differ well.
    mX = seed;
    mY = mX * 1812433253u + 1u;
    mZ = mY * 1812433253u + 1u;
    mW = mZ * 1812433253u + 1u;
    // An all-zero state would make NextUInt return zero forever.
    if ((mX | mY | mZ | mW) == 0) mW = 1;
}

std::uint32_t Rng::NextUInt() {
    std::uint32_t t = mX ^ (mX << 11);
    mX = mY;
    mY = mZ;
    mZ = mW;
    mW = mW ^ (mW >> 19) ^ t ^ (t >> 8);
    return mW;
}

float Rng::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

int Rng::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing, so the stream does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracting in 64 bits avoids int overflow: -2000000000 to 2000000000 gives a span of
    // 4000000000.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Rng::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

glm::vec3 Rng::InsideUnitSphere() {
    // Points of the cube outside the sphere are redrawn, so a call uses three draws per try.
    for (;;) {
        glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}

Rng& Random::Stream() {
    static Rng rng(0);
    return rng;
}

}  // namespace engine
