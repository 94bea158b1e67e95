/*
 * Runs a burst of particles on the CPU. Play fills the list from the object's position, Update
 * steps it through Simulate, and particles leave once their age reaches the lifetime. Colour and
 * size are worked out from the age on request, not stored.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::uint32_t NextSeed() {
    static std::atomic<std::uint32_t> next{0x5EED0001u};
    // The step is odd, so the counter runs through every 32-bit value before a seed repeats.
    return next.fetch_add(0x9E3779B9u, std::memory_order_relaxed);
}

}  // namespace

ParticleSystem::ParticleSystem() : mRng(NextSeed()) {}

void ParticleSystem::Play() {
    mParticles.clear();
    const Vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        Vec3 dir = mRng.InsideUnitSphere();
        const float len = glm::length(dir);
        // Unit directions let speed alone set the pace; a vector too short to divide by becomes
        // up.
        dir = len > 1e-4f ? dir / len : math::kUp;
        const float s = speed * mRng.Range(0.6f, 1.f);
        mParticles.push_back({origin, dir * s, 0.f});
    }
}

void ParticleSystem::Stop() {
    mParticles.clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (mParticles.empty() || seconds <= 0.f) return;
    const Vec3 fall(0.f, -gravity * seconds, 0.f);
    for (Particle& p : mParticles) {
        p.age += seconds;
        // Velocity changes before position, so the move already includes this step's fall.
        p.velocity += fall;
        p.position += p.velocity * seconds;
    }
    std::erase_if(mParticles, [this](const Particle& p) { return p.age >= lifetime; });
}

float ParticleSystem::LifeFraction(const Particle& p) const {
    // A lifetime of zero or less counts as fully aged, which avoids dividing by zero.
    return lifetime > 0.f ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1.f;
}

glm::vec4 ParticleSystem::ColorAt(const Particle& p) const {
    return glm::mix(startColor, endColor, LifeFraction(p));
}

float ParticleSystem::SizeAt(const Particle& p) const {
    return glm::mix(startSize, endSize, LifeFraction(p));
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

}  // namespace engine
