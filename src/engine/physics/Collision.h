#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// What a component learns when its object starts touching a solid collider.
struct Collision {
    /// The other collider; valid for the rest of the frame.
    Collider* collider = nullptr;
    /// The other collider's body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// Deepest contact point, world units.
    Vec3 point{0.f};
    /// Unit contact normal pointing from the other collider towards this one.
    Vec3 normal{0.f};
    /// This body's velocity minus the other's after the step, units per second.
    Vec3 relativeVelocity{0.f};
    int contactCount = 0;

    GameObject& gameObject() const;
};

}  // namespace engine
