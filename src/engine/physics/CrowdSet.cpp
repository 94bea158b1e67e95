#include "engine/physics/CrowdSet.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/ContactTracker.h"

namespace engine {

namespace {

// Room a leaf keeps around its member, so a mover refits its leaf only every few steps.
constexpr btScalar kLeafMargin = 0.1f;

// The box Bullet would give the object: its shape's box grown by the contact threshold.
void BoxOf(const btCollisionObject& object, btVector3& lo, btVector3& hi) {
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 grow(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= grow;
    hi += grow;
}

struct Narrow : btDbvt::ICollide {
    Narrow(btCollisionDispatcher& d, const btDispatcherInfo& i, const btOverlapFilterCallback& f,
           ContactTracker& c, btAlignedObjectArray<btPersistentManifold*>& m, int g, int k)
        : dispatcher(d), info(i), filter(f), contacts(c), manifolds(m), group(g), mask(k) {}

    btCollisionDispatcher& dispatcher;
    const btDispatcherInfo& info;
    const btOverlapFilterCallback& filter;
    ContactTracker& contacts;
    btAlignedObjectArray<btPersistentManifold*>& manifolds;
    int group, mask;

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* member, const btDbvtNode* other) override {
        auto* a = static_cast<btCollisionObject*>(member->data);
        auto* proxy = static_cast<btBroadphaseProxy*>(other->data);
        auto* b = static_cast<btCollisionObject*>(proxy->m_clientObject);
        btVector3 lo, hi;
        BoxOf(*a, lo, hi);
        if (!TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) return;
        btBroadphaseProxy self(lo, hi, a, group, mask);
        if (!filter.needBroadphaseCollision(&self, proxy) || !dispatcher.needsCollision(a, b)) return;
        Touch(*a, *b);
    }

    // As Bullet's own narrow phase would run the pair, with an algorithm lent for this test only.
    void Touch(btCollisionObject& a, btCollisionObject& b) {
        const btCollisionObjectWrapper wa(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
        const btCollisionObjectWrapper wb(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
        btCollisionAlgorithm* algorithm =
            dispatcher.findAlgorithm(&wa, &wb, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        if (!algorithm) return;
        btManifoldResult result(&wa, &wb);
        algorithm->processCollision(&wa, &wb, info, &result);
        manifolds.resize(0);
        algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i)
            contacts.AddManifold(*manifolds[i]);
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }
};

}  // namespace

btDbvtNode* CrowdSet::Add(btCollisionObject& object) {
    btVector3 lo, hi;
    BoxOf(object, lo, hi);
    const btVector3 margin(kLeafMargin, kLeafMargin, kLeafMargin);
    return mTree.insert(btDbvtVolume::FromMM(lo - margin, hi + margin), &object);
}

void CrowdSet::Move(btDbvtNode* leaf) {
    btVector3 lo, hi;
    BoxOf(*static_cast<const btCollisionObject*>(leaf->data), lo, hi);
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    mTree.update(leaf, volume, kLeafMargin);
}

void CrowdSet::Remove(btDbvtNode* leaf) {
    mTree.remove(leaf);
}

void CrowdSet::Collide(btDbvtBroadphase& broadphase, btCollisionDispatcher& dispatcher,
                       const btDispatcherInfo& info, const btOverlapFilterCallback& filter,
                       ContactTracker& contacts) {
    if (mTree.empty()) return;
    Narrow narrow(dispatcher, info, filter, contacts, mManifolds, mGroup, mMask);
    for (btDbvt& set : broadphase.m_sets)
        mTree.collideTTpersistentStack(mTree.m_root, set.m_root, narrow);
}

}  // namespace engine
