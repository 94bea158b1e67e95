/*
 * Tests each crowd member against Bullet's trees by hand and passes the contacts found to the
 * ContactTracker. Collide reuses one Narrow for the whole list: Start loads a member, the tree
 * query calls Process for the leaves its box meets, and Touch runs the exact test for pairs that
 * pass the filters. Add and Remove keep the list dense and write each member's index back into a
 * variable held by the caller.
 */
#include "engine/physics/CrowdSet.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/ContactTracker.h"

namespace engine {

namespace {

// The box Bullet would give the object: its shape's box grown by the contact threshold.
void BoxOf(const btCollisionObject& object, btVector3& lo, btVector3& hi) {
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 grow(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= grow;
    hi += grow;
}

// One member against the leaves of Bullet's tree that its box overlaps.
struct Narrow : btDbvt::ICollide {
    Narrow(btCollisionDispatcher& d, const btDispatcherInfo& i, const btOverlapFilterCallback& f,
           ContactTracker& c, btAlignedObjectArray<btPersistentManifold*>& m, int group, int mask)
        : dispatcher(d), info(i), filter(f), contacts(c), manifolds(m), self(lo, hi, nullptr, group, mask) {}

    btCollisionDispatcher& dispatcher;
    const btDispatcherInfo& info;
    const btOverlapFilterCallback& filter;
    ContactTracker& contacts;
    btAlignedObjectArray<btPersistentManifold*>& manifolds;
    btCollisionObject* member = nullptr;
    // `lo` and `hi` must stay declared before `self`, whose constructor reads them.
    btVector3 lo{0.f, 0.f, 0.f};
    btVector3 hi{0.f, 0.f, 0.f};
    btBroadphaseProxy self;  // the member as the pair filter sees it

    void Start(btCollisionObject& object) {
        member = &object;
        BoxOf(object, lo, hi);
        // The pair filter finds the member's Collider through this pointer, so it must be set
        // before the query starts.
        self.m_clientObject = &object;
        self.m_aabbMin = lo;
        self.m_aabbMax = hi;
    }

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* other) override {
        auto* proxy = static_cast<btBroadphaseProxy*>(other->data);
        auto* b = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // A tree leaf may be larger than the proxy's own box, so the boxes are compared again
        // before the costlier checks.
        if (!TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) return;
        if (!filter.needBroadphaseCollision(&self, proxy) || !dispatcher.needsCollision(member, b)) return;
        Touch(*member, *b);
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
        // Keeps the capacity, so later pairs can reuse the array.
        manifolds.resize(0);
        algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i)
            contacts.AddManifold(*manifolds[i]);
        // The contacts must be read before this, as the destructor gives the algorithm's manifolds
        // back to the dispatcher. The memory is the dispatcher's too, hence the explicit
        // destructor call instead of `delete`.
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }
};

}  // namespace

void CrowdSet::Add(btCollisionObject& object, std::size_t& slot) {
    slot = mMembers.size();
    // The address of `slot` is kept, so the caller's variable must stay in place until the member
    // is removed.
    mMembers.push_back({&object, &slot});
}

void CrowdSet::Remove(std::size_t slot) {
    // The last member fills the gap: removing slot 1 of A, B, C, D moves D there, sets D's slot to
    // 1 and drops the end. Removing the last member just copies it onto itself.
    mMembers[slot] = mMembers.back();
    *mMembers[slot].slot = slot;
    mMembers.pop_back();
}

void CrowdSet::Collide(btDbvtBroadphase& broadphase, btCollisionDispatcher& dispatcher,
                       const btDispatcherInfo& info, const btOverlapFilterCallback& filter,
                       ContactTracker& contacts) {
    Narrow narrow(dispatcher, info, filter, contacts, mManifolds, mGroup, mMask);
    for (const Member& m : mMembers) {
        narrow.Start(*m.object);
        const btDbvtVolume box = btDbvtVolume::FromMM(narrow.lo, narrow.hi);
        // Bullet keeps its proxies in more than one tree, so each has to be queried. Contacts are
        // only recorded here and callbacks wait for Deliver, so the member list does not change
        // during the loop.
        for (const btDbvt& set : broadphase.m_sets)
            set.collideTVNoStackAlloc(set.m_root, box, mStack, narrow);
    }
}

}  // namespace engine
