#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btConvexShape;

namespace engine {

class Rigidbody;

/// A shape that takes part in physics. Without a Rigidbody on its object the collider is static:
/// it follows its transform (synced before every step) but is never pushed. Changes to the public
/// fields take effect at the next fixed step. Sizes scale with the transform's lossy scale.
///
/// A collider that is disabled, destroyed or whose object goes inactive leaves the world at once
/// and its pairs end silently: no trigger exit is sent for them (as common engines do).
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Triggers report overlaps but never push or get pushed.
    bool isTrigger = false;
    PhysicMaterial material;
    /// Shape centre in the object's local space (scaled with the transform).
    Vec3 center{0.f};
    /// Colliders of one non-zero group never make trigger pairs with each other; their solid
    /// pairs collide as usual. A crowd that keeps its own spacing (balls queued along a path)
    /// is spared the pairs that grow with its square.
    std::uint8_t triggerGroup = 0;

    /// The body this collider moves with, or nullptr when static. One collider per Rigidbody is
    /// simulated with it; further colliders on that object follow the transform like static ones.
    Rigidbody* attachedRigidbody() const { return mBody; }
    /// World-space box around the shape at the transform's current pose.
    Bounds bounds() const;
    /// The shape's centre in world space.
    Vec3 worldCenter() const;
    /// Creation order of colliders; contact events are delivered sorted by these ids.
    std::uint32_t id() const { return mId; }
    /// True when `a` and `b` may not touch as triggers (see triggerGroup).
    static bool QuietPair(const Collider& a, const Collider& b) {
        return a.triggerGroup != 0 && a.triggerGroup == b.triggerGroup && (a.isTrigger || b.isTrigger);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The shape's world dimensions for `absScale` (meaning is up to the subclass; a change
    /// rebuilds the Bullet shape).
    virtual Vec3 ShapeDims(const Vec3& absScale) const = 0;
    virtual std::unique_ptr<btConvexShape> BuildShape(const Vec3& dims) const = 0;
    /// Radius of the largest sphere inside the shape, world units.
    virtual float InnerRadius(const Vec3& dims) const = 0;
    /// Half sizes of the world box around the shape at `rotation`.
    virtual Vec3 WorldExtents(const Quat& rotation, const Vec3& absScale) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    /// Rebuilds the Bullet shape when its dimensions changed; true when it did.
    bool RefreshShape(const Vec3& absScale);
    /// Applies trigger flag and material to the Bullet object that stands for this collider.
    void ApplySurface(btCollisionObject& object) const;
    /// Moves the static object to the transform's pose (static colliders only).
    void SyncStatic();
    btCollisionObject& EnsureStaticObject();
    float innerRadius() const { return InnerRadius(mDims); }

    std::unique_ptr<btConvexShape> mShape;
    std::unique_ptr<btCollisionObject> mStatic;
    Rigidbody* mBody = nullptr;
    Vec3 mDims{-1.f};
    std::uint32_t mId = 0;
    std::size_t mSlot = 0;  // index in the world's collider list
    bool mInWorld = false;
    bool mStaticInWorld = false;
    // The inputs of the static object's pose as last synced.
    bool mStaticPoseKnown = false;
    Vec3 mStaticPosition{0.f};
    Quat mStaticRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 mStaticOffset{0.f};  // centre times lossy scale
};

}  // namespace engine
