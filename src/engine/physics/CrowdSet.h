#pragma once

#include <cstddef>
#include <vector>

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
/// other and the cost grows with the members, not with their pairs. Members are a plain list:
/// they are never tested against each other, so a tree of their own would only cost its refits.
class CrowdSet {
public:
    /// Filter masks of the members as Bullet's pair filter sees them.
    CrowdSet(int group, int mask) : mGroup(group), mMask(mask) {}
    CrowdSet(const CrowdSet&) = delete;
    CrowdSet& operator=(const CrowdSet&) = delete;

    /// Adds `object`; `slot` receives its place in the list and follows it while members leave.
    void Add(btCollisionObject& object, std::size_t& slot);
    void Remove(std::size_t slot);

    /// Runs the narrow phase of every member against the colliders of `broadphase` whose boxes it
    /// overlaps (those `filter` lets through) and hands the manifolds to `contacts`.
    void Collide(btDbvtBroadphase& broadphase, btCollisionDispatcher& dispatcher,
                 const btDispatcherInfo& info, const btOverlapFilterCallback& filter,
                 ContactTracker& contacts);

private:
    struct Member {
        btCollisionObject* object;
        std::size_t* slot;
    };
    std::vector<Member> mMembers;
    btAlignedObjectArray<btPersistentManifold*> mManifolds;  // reused by every narrow phase
    btAlignedObjectArray<const btDbvtNode*> mStack;          // reused by every tree query
    int mGroup;
    int mMask;
};

}  // namespace engine
