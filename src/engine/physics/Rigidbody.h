#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class btRigidBody;

namespace engine {

class Collider;

/// How AddForce reads its vector.
enum class ForceMode {
    Force,           // newtons, spread over the next step (mass-scaled)
    Acceleration,    // units/s², spread over the next step (mass ignored)
    Impulse,         // newton-seconds, at once: velocity change = impulse / mass
    VelocityChange,  // units/s, at once (mass ignored)
};

/// Axes a body may not move or turn along (world axes), combinable with `|`.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

/// Makes its object simulated. The first collider on the object gives the body its shape; the
/// simulated pose is written back to the transform after each step (relative to the parent), and
/// a transform written by code teleports the body before the next step. Kinematic bodies follow
/// their transform and push dynamic ones. Field changes take effect at the next step.
/// Kinematic and gravity-free bodies never sleep (they are moved by scripts); others may, and
/// any velocity, force or transform write wakes them.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Kilograms; values below 0.0001 are raised to it.
    float mass = 1.f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    /// Off: the body leaves the broadphase, so it makes no pairs and is not integrated, but it
    /// keeps following its transform and a jump by code is still swept for the triggers on its
    /// way. Meant for scripted movers parked in a crowd; on again, it rejoins at its current pose.
    bool inBroadphase = true;
    /// On (and while its collider is a trigger): the body stays out of Bullet's shared tree and
    /// instead tests itself each step against what is in that tree. Crowd bodies never pair with
    /// each other, are not integrated (they move only with their transform) and are not seen by
    /// other bodies' sweeps. Meant for thousands of scripted trigger movers that would make no
    /// pairs among themselves anyway (one trigger group), so their cost stops growing with their
    /// square.
    bool inCrowd = false;

    /// Linear velocity, units per second.
    Vec3 velocity() const;
    /// Frozen axes stay at zero. Ignored for kinematic bodies (they move with their transform).
    void SetVelocity(const Vec3& velocity);
    /// Angular velocity, radians per second.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    /// Squared speed, units²/s².
    float SqrSpeed() const;
    /// Pushes the body's centre of mass. Ignored for kinematic bodies.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    /// The collider that gives the body its shape, or nullptr.
    Collider* shapeCollider() const { return mCollider; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    struct Applied {
        float mass = -1.f;
        bool kinematic = false;
        bool gravity = false;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        Vec3 gravityVector{0.f};
    };

    /// Applies changed fields to the Bullet body; true when it must be re-added to the world.
    bool ApplySettings(const Vec3& worldGravity);
    void ApplyMass();
    void ApplyConstraints();
    void ApplyActivation();
    /// Before a step: shape, settings and any pose written by code; remembers where a moved
    /// body came from so the world can sweep it.
    void SyncBefore();
    /// Rebuilds the shape if the scale or the collider's size changed, and applies its surface.
    void SyncShape(const Vec3& scale);
    /// Takes in a pose written by code since the last step.
    void SyncPose(const Vec3& position, const Quat& rotation, const Vec3& center);
    /// After a step: the simulated pose back into the transform (dynamic bodies).
    void SyncAfter();
    /// Gives the body its shape from `collider` (nullptr: no shape, collides with nothing).
    void AttachCollider(Collider* collider);
    /// Puts the body at its transform's pose now (on entering the world).
    void PlaceAtTransform();
    void Teleport(const Vec3& position, const Quat& rotation, const Vec3& scaledCenter);
    Vec3 LinearFactor() const;
    void Wake();

    std::unique_ptr<btRigidBody> mBody;
    Collider* mCollider = nullptr;
    Applied mApplied;
    // The transform's world pose as last seen or written; a difference means code moved it.
    Vec3 mSeenPosition{0.f};
    Quat mSeenRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 mSeenCenter{0.f};  // collider centre times lossy scale
    Vec3 mSweepFrom{0.f};
    Quat mSweepFromRotation{1.f, 0.f, 0.f, 0.f};
    std::size_t mSlot = 0;
    bool mInWorld = false;
    bool mInBullet = false;      // in Bullet's shared tree
    bool mInCrowd = false;       // in the crowd instead
    std::size_t mCrowdSlot = 0;  // its place in the crowd's list while in the crowd
    bool mPlaced = false;        // false until the first sync puts the body at its transform
    bool mMovedByCode = false;   // moved this step by its transform: the world sweeps it
};

}  // namespace engine
