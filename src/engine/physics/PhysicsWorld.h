#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/ContactTracker.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;
struct BulletWorld;

/// The process-wide physics world over Bullet. The engine steps it once per fixed step (0.02 s).
/// A step: sync transforms of static and kinematic colliders (and of bodies moved by code) into
/// Bullet, step, write dynamic bodies back, sweep bodies moved by code so they cannot skip thin
/// triggers, test the crowd (see Rigidbody::inCrowd) against the shared tree, then deliver trigger
/// enter / stay / exit and collision enter in collider-id order.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    ~PhysicsWorld();

    /// Advances the simulation by `dt` seconds and delivers contact events.
    void Step(float dt);
    /// Drops every body (engine shutdown, tests). Components still alive stay out of the world
    /// until they are enabled again.
    void Clear();

    /// Units/s²; (0, -9.81, 0) by default. Bodies with useGravity pick a change up next step.
    Vec3 gravity() const { return mGravity; }
    void SetGravity(const Vec3& gravity) { mGravity = gravity; }

    std::size_t ColliderCount() const { return mColliders.size(); }
    std::size_t BodyCount() const { return mBodies.size(); }
    /// Pairs touching after the last step (trigger and solid).
    std::size_t PairCount() const { return mContacts.PairCount(); }

private:
    friend class Collider;
    friend class Rigidbody;

    PhysicsWorld();
    btDiscreteDynamicsWorld& Bullet();
    std::uint32_t NextColliderId() { return ++mLastColliderId; }

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    void Bind(Rigidbody& body, Collider& collider);
    void Unbind(Rigidbody& body);
    void AddStatic(Collider& collider);
    void RemoveStatic(Collider& collider);
    void AddBodyToBullet(Rigidbody& body);
    void RemoveBodyFromBullet(Rigidbody& body);
    /// Takes the body out of Bullet or puts it back as its inBroadphase asks, keeping its pose.
    void SyncPresence(Rigidbody& body);
    void InsertIntoBullet(Rigidbody& body);
    static bool WantsCrowd(const Rigidbody& body);
    /// Flushes Bullet's cached pair algorithms after a shape was rebuilt.
    void ShapeChanged(btCollisionObject& object);
    static Rigidbody* LiveBodyOf(const Collider& collider);
    static Collider* FreeColliderOf(const Rigidbody& body);

    void SyncBeforeStep();
    void ForgetTriggerPoints();
    void SweepMovedBodies();

    std::unique_ptr<BulletWorld> mBullet;
    std::vector<Collider*> mColliders;
    std::vector<Rigidbody*> mBodies;
    std::vector<Rigidbody*> mMovedBodies;  // moved by code this step, to be swept
    ContactTracker mContacts;
    Vec3 mGravity{0.f, -9.81f, 0.f};
    std::uint32_t mLastColliderId = 0;
};

}  // namespace engine
