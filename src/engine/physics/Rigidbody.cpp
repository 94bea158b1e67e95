#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr float kMinMass = 1e-4f;

// Stand-in shape of a body without a collider; such a body is added with an empty filter mask.
btSphereShape& NoShape() {
    static btSphereShape shape(0.05f);
    return shape;
}

}  // namespace

Rigidbody::Rigidbody() {
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &NoShape(),
                                                  btVector3(0.001f, 0.001f, 0.001f));
    mBody = std::make_unique<btRigidBody>(info);
    // Gravity is set per body so useGravity can switch it.
    mBody->setFlags(mBody->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    mBody->setGravity(btVector3(0.f, 0.f, 0.f));
}

Rigidbody::~Rigidbody() {
    if (mInWorld) PhysicsWorld::Instance().RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().AddBody(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().RemoveBody(*this);
}

Vec3 Rigidbody::velocity() const {
    return bullet::ToVec(mBody->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vec3& v) {
    if (isKinematic) return;
    mBody->setLinearVelocity(bullet::ToBt(v * LinearFactor()));
    Wake();
}

Vec3 Rigidbody::angularVelocity() const {
    return bullet::ToVec(mBody->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vec3& v) {
    if (isKinematic) return;
    mBody->setAngularVelocity(bullet::ToBt(v) * mBody->getAngularFactor());
    Wake();
}

float Rigidbody::SqrSpeed() const {
    return mBody->getLinearVelocity().length2();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic) return;
    const Vec3 f = force * LinearFactor();
    const float m = std::max(mass, kMinMass);
    switch (mode) {
        case ForceMode::Force:
            mBody->applyCentralForce(bullet::ToBt(f));
            break;
        case ForceMode::Acceleration:
            mBody->applyCentralForce(bullet::ToBt(f * m));
            break;
        // The field's mass, not Bullet's: a mass set this frame counts before the next step.
        case ForceMode::Impulse:
            SetVelocity(velocity() + f / m);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + f);
            break;
    }
    Wake();
}

bool Rigidbody::IsSleeping() const {
    return mBody->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    Wake();
}

void Rigidbody::Wake() {
    if (!mApplied.kinematic) mBody->activate(true);
}

Vec3 Rigidbody::LinearFactor() const {
    using C = RigidbodyConstraints;
    return {HasConstraint(constraints, C::FreezePositionX) ? 0.f : 1.f,
            HasConstraint(constraints, C::FreezePositionY) ? 0.f : 1.f,
            HasConstraint(constraints, C::FreezePositionZ) ? 0.f : 1.f};
}

bool Rigidbody::ApplySettings(const Vec3& worldGravity) {
    const float m = std::max(mass, kMinMass);
    // Kinematic bodies are mass 0 to Bullet, which files them with the static objects: re-add.
    const bool readd = isKinematic != mApplied.kinematic;
    const bool massChanged = readd || (!isKinematic && m != mApplied.mass);
    if (massChanged) {
        mApplied.kinematic = isKinematic;
        mApplied.mass = m;
        ApplyMass();
    }
    if (constraints != mApplied.constraints) ApplyConstraints();
    const Vec3 g = useGravity ? worldGravity : Vec3(0.f);
    if (massChanged || g != mApplied.gravityVector) {
        mApplied.gravityVector = g;
        mBody->setGravity(bullet::ToBt(g));
    }
    if (readd || useGravity != mApplied.gravity) {
        mApplied.gravity = useGravity;
        ApplyActivation();
    }
    return readd && mInBullet;
}

void Rigidbody::ApplyMass() {
    int flags = mBody->getCollisionFlags();
    if (mApplied.kinematic) {
        mBody->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        mBody->setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
        mBody->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
        mBody->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    } else {
        mBody->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0.f, 0.f, 0.f);
        mBody->getCollisionShape()->calculateLocalInertia(mApplied.mass, inertia);
        mBody->setMassProps(mApplied.mass, inertia);
        mBody->setGravity(bullet::ToBt(mApplied.gravityVector));
    }
    mBody->updateInertiaTensor();
}

void Rigidbody::ApplyConstraints() {
    using C = RigidbodyConstraints;
    mApplied.constraints = constraints;
    const Vec3 linear = LinearFactor();
    const btVector3 angular(HasConstraint(constraints, C::FreezeRotationX) ? 0.f : 1.f,
                            HasConstraint(constraints, C::FreezeRotationY) ? 0.f : 1.f,
                            HasConstraint(constraints, C::FreezeRotationZ) ? 0.f : 1.f);
    mBody->setLinearFactor(bullet::ToBt(linear));
    mBody->setAngularFactor(angular);
    // A frozen axis stops at once, not after the next contact.
    mBody->setLinearVelocity(mBody->getLinearVelocity() * bullet::ToBt(linear));
    mBody->setAngularVelocity(mBody->getAngularVelocity() * angular);
}

void Rigidbody::ApplyActivation() {
    // Scripted bodies are moved by code between steps; a sleeping one would miss its contacts.
    if (mApplied.kinematic || !mApplied.gravity) {
        mBody->forceActivationState(DISABLE_DEACTIVATION);
    } else if (mBody->getActivationState() == DISABLE_DEACTIVATION) {
        mBody->forceActivationState(ACTIVE_TAG);
        mBody->setDeactivationTime(0.f);
    }
}

void Rigidbody::AttachCollider(Collider* collider) {
    if (mCollider) mCollider->mBody = nullptr;
    mCollider = collider;
    if (collider) {
        collider->mBody = this;
        collider->RefreshShape(glm::abs(transform().lossyScale()));
        mBody->setCollisionShape(collider->mShape.get());
        collider->ApplySurface(*mBody);
    } else {
        mBody->setCollisionShape(&NoShape());
    }
    mBody->setUserPointer(collider);
    ApplyMass();
    mPlaced = false;
}

void Rigidbody::PlaceAtTransform() {
    const Transform& t = transform();
    const Vec3 center = mCollider ? mCollider->center * t.lossyScale() : Vec3(0.f);
    mPlaced = false;
    Teleport(t.position(), t.rotation(), center);
    mPlaced = true;
}

void Rigidbody::Teleport(const Vec3& position, const Quat& rotation, const Vec3& scaledCenter) {
    const btTransform pose = bullet::ToBt(position + rotation * scaledCenter, rotation);
    mBody->setWorldTransform(pose);
    // A kinematic body keeps its previous pose as the interpolation start, from which Bullet
    // derives the velocity it pushes with; a first placement must not look like a move.
    if (!mApplied.kinematic || !mPlaced) mBody->setInterpolationWorldTransform(pose);
    Wake();
    mSeenPosition = position;
    mSeenRotation = rotation;
    mSeenCenter = scaledCenter;
}

void Rigidbody::SyncBefore() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    mMovedByCode = false;
    if (ApplySettings(world.gravity())) {
        world.RemoveBodyFromBullet(*this);
        world.AddBodyToBullet(*this);
    }
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    const Vec3 center = mCollider ? mCollider->center * scale : Vec3(0.f);
    const bool moved =
        !mPlaced || position != mSeenPosition || rotation != mSeenRotation || center != mSeenCenter;
    // Out of the broadphase the shape and surface matter only to the body's own sweep and to its
    // return, so a body waiting out there leaves them until it moves or comes back.
    if (mCollider && (inBroadphase || moved)) SyncShape(scale);
    if (moved) SyncPose(position, rotation, center);
    // After the pose: a body coming back joins where it is now, and a jump it made while out is
    // swept like any other.
    world.SyncPresence(*this);
}

void Rigidbody::SyncShape(const Vec3& scale) {
    if (mCollider->RefreshShape(glm::abs(scale))) {
        mBody->setCollisionShape(mCollider->mShape.get());
        ApplyMass();
        PhysicsWorld::Instance().ShapeChanged(*mBody);
    }
    mCollider->ApplySurface(*mBody);
}

void Rigidbody::SyncPose(const Vec3& position, const Quat& rotation, const Vec3& center) {
    const btTransform& from = mBody->getWorldTransform();
    mSweepFrom = bullet::ToVec(from.getOrigin());
    mSweepFromRotation = bullet::ToQuat(from.getRotation());
    mMovedByCode = mPlaced;
    Teleport(position, rotation, center);
    mPlaced = true;
}

void Rigidbody::SyncAfter() {
    if (!mInBullet || mApplied.kinematic || !mBody->isActive()) return;
    // Nothing pushes a trigger: at rest it stays where code put it, and writing Bullet's copy
    // back would only cost the transform math (and round the rotation).
    if (!mBody->hasContactResponse() && mBody->getLinearVelocity().isZero() &&
        mBody->getAngularVelocity().isZero())
        return;
    const btTransform& pose = mBody->getWorldTransform();
    const Quat rotation = bullet::ToQuat(pose.getRotation());
    Transform& t = transform();
    // Set as world values: Transform turns them into local ones under a moved or rotated parent.
    t.SetRotation(rotation);
    t.SetPosition(bullet::ToVec(pose.getOrigin()) - rotation * mSeenCenter);
    mSeenPosition = t.position();
    mSeenRotation = t.rotation();
}

}  // namespace engine
