#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A small CPU burst: Play() throws `count` particles from the object's position in random
/// directions; each lives `lifetime` seconds of scaled time while its colour and size blend from
/// start to end. Drawn as soft round camera-facing quads. Draws from its own generator, so effects
/// never change a game outcome.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;  // world units
        Vec3 velocity;  // world units per second
        float age;      // seconds
    };

    ParticleSystem();

    int count = 16;                            // particles per burst
    float speed = 3.f;                         // start speed, world units per second
    float lifetime = 0.8f;                     // seconds
    float gravity = 0.f;                       // downward acceleration, units per second squared
    glm::vec4 startColor{1.f, 1.f, 1.f, 1.f};  // straight RGBA at birth
    glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};    // and at death
    float startSize = 0.3f;                    // world units across
    float endSize = 0.05f;
    bool playOnEnable = false;

    /// Starts a new burst at the object's current position (restarts a running one).
    void Play();
    /// Ends the effect now; every particle disappears.
    void Stop();
    bool isPlaying() const { return !mParticles.empty(); }
    /// Advances the particles by `seconds` (Update calls it with the scaled frame time).
    void Simulate(float seconds);
    /// Reseeds the generator (the default seed differs per system, in creation order).
    void Seed(std::uint32_t seed) { mRng.Seed(seed); }

    const std::vector<Particle>& particles() const { return mParticles; }
    /// Colour and size of a particle at its age.
    glm::vec4 ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

    void OnEnable() override;
    void Update() override;

private:
    float LifeFraction(const Particle& p) const;

    Rng mRng;
    std::vector<Particle> mParticles;
};

}  // namespace engine
