#pragma once

namespace engine {

/// The process-wide physics world. The engine steps it once per fixed step (0.02 s).
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    /// Advances the simulation by `dt` seconds and delivers contact events.
    void Step(float dt);
    /// Drops every body (engine shutdown, tests).
    void Clear();
};

}  // namespace engine
