#pragma once

namespace engine {

/// Surface values of a collider. Two touching colliders combine each value by averaging, which is
/// what the game's authored bounce numbers assume (Bullet on its own would multiply them).
struct PhysicMaterial {
    /// 0 = no bounce, 1 = keeps all its speed; typical 0..1.
    float bounciness = 0.f;
    /// Coulomb friction coefficient; typical 0.6.
    float friction = 0.6f;

    static float Combine(float a, float b) { return 0.5f * (a + b); }
};

}  // namespace engine
