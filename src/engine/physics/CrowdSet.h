#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAlignedObjectArray.h>

class btCollisionDispatcher;
class btCollisionObject;
class btDbvtBroadphase;
class btOverlapFilterCallback;
class btPersistentManifold;
struct btDispatcherInfo;

namespace engine {

class ContactTracker;

/// Trigger bodies kept out of Bullet's tree. A crowd of scripted movers sharing one path overlaps
/// itself ever more as it grows, and Bullet would walk all those pairs every step only to throw
/// them away; here each member is tested against Bullet's tree alone, so members never meet each
/// other and the cost grows with the members, not with their pairs.
class CrowdSet {
public:
    /// Filter masks of the members as Bullet's pair filter sees them.
    CrowdSet(int group, int mask) : mGroup(group), mMask(mask) {}
    CrowdSet(const CrowdSet&) = delete;
    CrowdSet& operator=(const CrowdSet&) = delete;

    /// Adds `object` at its current pose; returns its leaf (kept by the caller for Move and Remove).
    btDbvtNode* Add(btCollisionObject& object);
    /// Refits the leaf to the object's current pose.
    void Move(btDbvtNode* leaf);
    /// Takes the member out; its leaf is gone. Bullet's heap keeps the freed nodes, so members
    /// going in and out every lap allocate nothing once the crowd has settled.
    void Remove(btDbvtNode* leaf);
    bool Empty() const { return mTree.empty(); }

    /// Runs the narrow phase of every member against the colliders of `broadphase` whose boxes it
    /// overlaps (those `filter` lets through) and hands the manifolds to `contacts`.
    void Collide(btDbvtBroadphase& broadphase, btCollisionDispatcher& dispatcher,
                 const btDispatcherInfo& info, const btOverlapFilterCallback& filter,
                 ContactTracker& contacts);

private:
    btDbvt mTree;
    btAlignedObjectArray<btPersistentManifold*> mManifolds;  // reused by every narrow phase
    int mGroup;
    int mMask;
};

}  // namespace engine
