/*
 * Keeps a collider's Bullet shape, surface settings and static pose in step with its fields and
 * transform. Enabling and disabling enter it in and take it out of the physics world. SyncStatic
 * compares dimensions, surface values and pose inputs with the last ones, so an unchanged collider
 * costs little; it dereferences the static object, so EnsureStaticObject must have run first.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StaticBoxWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (mInWorld) PhysicsWorld::Instance().RemoveCollider(*this);
}

void Collider::Awake() {
    mId = PhysicsWorld::Instance().NextColliderId();
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().AddCollider(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().RemoveCollider(*this);
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    return {worldCenter(), WorldExtents(t.rotation(), glm::abs(t.lossyScale()))};
}

Vec3 Collider::worldCenter() const {
    return transform().TransformPoint(center);
}

bool Collider::RefreshShape(const Vec3& absScale) {
    const Vec3 dims = ShapeDims(absScale);
    if (mShape && dims == mDims) return false;
    mDims = dims;
    mShape = BuildShape(dims);
    if (mStatic) {
        // Bullet holds a plain pointer to the shape, so the object must be pointed at the new one
        // as soon as the old is replaced.
        mStatic->setCollisionShape(mShape.get());
        StaticBoxWorld::MarkMoved(*mStatic);
    }
    return true;
}

void Collider::ApplySurface(btCollisionObject& object) const {
    int flags = object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Without contact response Bullet still detects the overlap but pushes nothing apart.
    if (isTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (flags != object.getCollisionFlags()) object.setCollisionFlags(flags);
    // Written only on a change: this runs for every collider every step.
    if (object.getRestitution() != material.bounciness) object.setRestitution(material.bounciness);
    if (object.getFriction() != material.friction) object.setFriction(material.friction);
}

btCollisionObject& Collider::EnsureStaticObject() {
    if (!mStatic) {
        mStatic = std::make_unique<btCollisionObject>();
        mStatic->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        mStatic->setUserPointer(this);
    }
    RefreshShape(glm::abs(transform().lossyScale()));
    // RefreshShape sets the shape only when it rebuilds; a new object whose collider already had a
    // matching shape would otherwise have none.
    mStatic->setCollisionShape(mShape.get());
    return *mStatic;
}

void Collider::SyncStatic() {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    if (RefreshShape(glm::abs(scale))) PhysicsWorld::Instance().ShapeChanged(*mStatic);
    ApplySurface(*mStatic);
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    // The signed scale is kept here, unlike for the shape, so mirroring moves the centre too:
    // centre x 1 at scale -2 gives -2.
    const Vec3 offset = center * scale;
    // Most statics never move: the same inputs give the same pose, so skip building it.
    if (mStaticPoseKnown && position == mStaticPosition && rotation == mStaticRotation &&
        offset == mStaticOffset)
        return;
    mStaticPoseKnown = true;
    mStaticPosition = position;
    mStaticRotation = rotation;
    mStaticOffset = offset;
    const btTransform pose = bullet::ToBt(position + rotation * offset, rotation);
    const btTransform& now = mStatic->getWorldTransform();
    // Different inputs can still give the same pose, as when a move cancels a change of centre;
    // then nothing is marked as moved.
    if (pose.getOrigin() != now.getOrigin() || !(pose.getBasis() == now.getBasis())) {
        mStatic->setWorldTransform(pose);
        StaticBoxWorld::MarkMoved(*mStatic);
    }
}

}  // namespace engine
