#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/physics/BulletHeap.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletPools.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CrowdSet.h"
#include "engine/physics/ReservedSolver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StaticBoxWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Bullet multiplies the two surfaces' values; the game's numbers assume their average.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    const btCollisionObject* x = a->getCollisionObject();
    const btCollisionObject* y = b->getCollisionObject();
    point.m_combinedRestitution = PhysicMaterial::Combine(x->getRestitution(), y->getRestitution());
    point.m_combinedFriction = PhysicMaterial::Combine(x->getFriction(), y->getFriction());
    return true;
}

// Bodies see everything; static colliders see only bodies, so static pairs never reach the
// narrow phase.
constexpr int kBodyGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kBodyMask = btBroadphaseProxy::AllFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

bool QuietObjects(const btCollisionObject* x, const btCollisionObject* y) {
    const Collider* a = ColliderOf(x);
    const Collider* b = ColliderOf(y);
    return a && b && Collider::QuietPair(*a, *b);
}

// Quiet pairs never enter the pair cache while they stay quiet...
class QuietPairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        return !QuietObjects(static_cast<const btCollisionObject*>(p0->m_clientObject),
                             static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// ...and a cached pair that turned quiet (a solid ball became a trigger) skips the narrow phase.
void QuietAwareNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                            const btDispatcherInfo& info) {
    if (QuietObjects(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                     static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)))
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Collects every collider a moved body's shape passes on its way, not only the first.
class SweepHits : public btCollisionWorld::ConvexResultCallback {
public:
    SweepHits(const btCollisionObject& self, Collider& mover, ContactTracker& contacts)
        : mSelf(self), mMover(mover), mContacts(contacts) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &mSelf && ConvexResultCallback::needsCollision(proxy) &&
               !QuietObjects(&mSelf, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
        // Touching at the start pose was already the previous step's contact.
        if (hit.m_hitFraction <= kStartFraction) return m_closestHitFraction;
        if (auto* other = static_cast<Collider*>(hit.m_hitCollisionObject->getUserPointer()))
            if (mMover.isTrigger || other->isTrigger) mContacts.AddSwept(mMover, *other);
        return m_closestHitFraction;  // keep 1: every hit along the path is reported
    }

private:
    static constexpr btScalar kStartFraction = 1e-4f;
    const btCollisionObject& mSelf;
    Collider& mMover;
    ContactTracker& mContacts;
};

}  // namespace

struct BulletWorld {
    BulletWorld() {
        gContactAddedCallback = &CombineMaterials;
        // Most bodies are scripted movers: finding their new pairs once per step beats doing it
        // at each of their moves.
        broadphase.m_deferedcollide = true;
        // Heroes are spheres and boards are boxes; the closed-form test is several times cheaper
        // than the general convex one Bullet picks by default.
        mBoxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &mSphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &mBoxSphere);
        dispatcher.setNearCallback(&QuietAwareNearCallback);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&quietFilter);
        world.setGravity(btVector3(0.f, 0.f, 0.f));  // gravity is per body
    }
    // An island never holds more bodies than the world has: room for all of them is made as the
    // body list grows, so a step does not grow the solver's or the island finder's arrays. Contacts
    // get room for a few per body, up to what the pair pool can hold (past it Bullet allocates
    // anyway); room for the whole pool up front would keep most of a megabyte resident.
    void ReserveBodies(std::size_t bodies) {
        if (bodies <= reservedBodies) return;
        reservedBodies = bodies;
        solver.ReserveBodies(static_cast<int>(bodies));
        constexpr std::size_t kContactsPerBody = 8;
        solver.ReserveContacts(static_cast<int>(
            std::min<std::size_t>(kPairPoolSize * MANIFOLD_CACHE_SIZE, kContactsPerBody * bodies)));
        world.getSimulationIslandManager()->getUnionFind().reset(static_cast<int>(bodies));
    }
    std::size_t reservedBodies = 0;
    QuietPairFilter quietFilter;
    btDefaultCollisionConfiguration config{BulletPoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    ReservedSolver solver;
    StaticBoxWorld world{&dispatcher, &broadphase, &solver, &config};
    btSphereBoxCollisionAlgorithm::CreateFunc mSphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc mBoxSphere;
    CrowdSet crowd{kBodyGroup, kBodyMask};
};

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
    Clear();
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() {
    if (!mBullet) {
        BulletHeap::Install();
        mBullet = std::make_unique<BulletWorld>();
    }
    return mBullet->world;
}

void PhysicsWorld::Step(float dt) {
    if (!mBullet || (mColliders.empty() && mBodies.empty())) return;
    SyncBeforeStep();
    ForgetTriggerPoints();
    mBullet->world.stepSimulation(dt, 0, dt);
    for (Rigidbody* body : mBodies)
        body->SyncAfter();
    mContacts.Begin();
    mContacts.CollectManifolds(mBullet->dispatcher);
    mBullet->crowd.Collide(mBullet->broadphase, mBullet->dispatcher, mBullet->world.getDispatchInfo(),
                           mBullet->quietFilter, mContacts);
    SweepMovedBodies();
    mContacts.Deliver();
}

void PhysicsWorld::SyncBeforeStep() {
    for (Collider* collider : mColliders)
        if (collider->mStaticInWorld) collider->SyncStatic();
    // The movers are noted on the way, in body order, so the sweeps need not visit every body.
    mMovedBodies.clear();
    for (Rigidbody* body : mBodies) {
        body->SyncBefore();
        if (body->mMovedByCode && body->mCollider) mMovedBodies.push_back(body);
    }
}

// Bullet keeps a manifold point while the shapes move along its normal, so a trigger that is
// passed straight through would hold a stale point and never end. Triggers need no warm start:
// their manifolds start empty each step and hold only what this step's narrow phase finds.
void PhysicsWorld::ForgetTriggerPoints() {
    btCollisionDispatcher& dispatcher = mBullet->dispatcher;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() > 0 &&
            (!m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse()))
            m->clearManifold();
    }
}

// A body moved by code jumps between poses; sweep its shape along the jump so a thin trigger in
// between still counts as touched this step. Jumps shorter than the shape's inner radius cannot
// pass anything unseen, which keeps the sweeps to the fast movers.
void PhysicsWorld::SweepMovedBodies() {
    for (Rigidbody* body : mMovedBodies) {
        Collider* collider = body->mCollider;
        const btTransform& to = body->mBody->getWorldTransform();
        const float reach = collider->innerRadius();
        if (glm::length(bullet::ToVec(to.getOrigin()) - body->mSweepFrom) <= reach) continue;
        SweepHits hits(*body->mBody, *collider, mContacts);
        mBullet->world.convexSweepTest(collider->mShape.get(),
                                       bullet::ToBt(body->mSweepFrom, body->mSweepFromRotation), to, hits);
    }
}

void PhysicsWorld::Clear() {
    for (Collider* collider : mColliders) {
        RemoveStatic(*collider);
        collider->mInWorld = false;
    }
    for (Rigidbody* body : mBodies) {
        RemoveBodyFromBullet(*body);
        body->AttachCollider(nullptr);
        body->mInWorld = false;
    }
    mColliders.clear();
    mBodies.clear();
    mMovedBodies.clear();
    mContacts.Clear();
    mBullet.reset();
}

Rigidbody* PhysicsWorld::LiveBodyOf(const Collider& collider) {
    Rigidbody* body = collider.gameObject().GetComponent<Rigidbody>();
    return body && body->mInWorld ? body : nullptr;
}

Collider* PhysicsWorld::FreeColliderOf(const Rigidbody& body) {
    for (const auto& component : body.gameObject().components())
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->mInWorld && !c->mBody) return c;
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.mInWorld) return;
    Bullet();
    collider.mInWorld = true;
    collider.mSlot = mColliders.size();
    mColliders.push_back(&collider);
    Rigidbody* body = LiveBodyOf(collider);
    if (body && !body->mCollider)
        Bind(*body, collider);
    else
        AddStatic(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!collider.mInWorld) return;
    collider.mInWorld = false;
    mContacts.Forget(collider);
    mColliders[collider.mSlot] = mColliders.back();
    mColliders[collider.mSlot]->mSlot = collider.mSlot;
    mColliders.pop_back();
    if (Rigidbody* body = collider.mBody) {
        Unbind(*body);
        if (Collider* next = FreeColliderOf(*body)) {
            RemoveStatic(*next);
            Bind(*body, *next);
        }
    } else {
        RemoveStatic(collider);
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.mInWorld) return;
    Bullet();
    body.mInWorld = true;
    body.mSlot = mBodies.size();
    mBodies.push_back(&body);
    mBullet->ReserveBodies(mBodies.capacity());
    if (Collider* collider = FreeColliderOf(body)) {
        RemoveStatic(*collider);
        body.AttachCollider(collider);
    }
    AddBodyToBullet(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (!body.mInWorld) return;
    body.mInWorld = false;
    mBodies[body.mSlot] = mBodies.back();
    mBodies[body.mSlot]->mSlot = body.mSlot;
    mBodies.pop_back();
    RemoveBodyFromBullet(body);
    if (Collider* collider = body.mCollider) {
        body.AttachCollider(nullptr);
        if (collider->mInWorld) AddStatic(*collider);
    }
}

void PhysicsWorld::Bind(Rigidbody& body, Collider& collider) {
    RemoveBodyFromBullet(body);
    body.AttachCollider(&collider);
    AddBodyToBullet(body);
}

void PhysicsWorld::Unbind(Rigidbody& body) {
    RemoveBodyFromBullet(body);
    body.AttachCollider(nullptr);
    AddBodyToBullet(body);
}

void PhysicsWorld::AddStatic(Collider& collider) {
    if (collider.mStaticInWorld) return;
    btCollisionObject& object = collider.EnsureStaticObject();
    collider.SyncStatic();
    Bullet().addCollisionObject(&object, kStaticGroup, kStaticMask);
    collider.mStaticInWorld = true;
    StaticBoxWorld::MarkMoved(object);  // Bullet files a new object without the contact margin
}

void PhysicsWorld::RemoveStatic(Collider& collider) {
    if (!collider.mStaticInWorld) return;
    mBullet->world.removeCollisionObject(collider.mStatic.get());
    collider.mStaticInWorld = false;
}

void PhysicsWorld::AddBodyToBullet(Rigidbody& body) {
    if (body.mInBullet || body.mInCrowd) return;
    body.ApplySettings(mGravity);
    body.PlaceAtTransform();
    if (body.inBroadphase) InsertIntoBullet(body);
}

bool PhysicsWorld::WantsCrowd(const Rigidbody& body) {
    return body.inCrowd && body.mCollider && body.mCollider->isTrigger;
}

void PhysicsWorld::InsertIntoBullet(Rigidbody& body) {
    btDiscreteDynamicsWorld& world = Bullet();
    body.mInCrowd = WantsCrowd(body);
    if (body.mInCrowd)
        mBullet->crowd.Add(*body.mBody, body.mCrowdSlot);
    else if (body.mCollider)
        world.addRigidBody(body.mBody.get(), kBodyGroup, kBodyMask);
    else
        world.addRigidBody(body.mBody.get(), 0, 0);
    body.mInBullet = !body.mInCrowd;
}

// Out of the simulation: the shared tree and the crowd.
void PhysicsWorld::RemoveBodyFromBullet(Rigidbody& body) {
    if (body.mInCrowd) {
        mBullet->crowd.Remove(body.mCrowdSlot);
        body.mInCrowd = false;
    }
    if (!body.mInBullet) return;
    mBullet->world.removeRigidBody(body.mBody.get());
    body.mInBullet = false;
}

// A body that turned solid leaves the crowd for the shared tree, and back as a trigger.
void PhysicsWorld::SyncPresence(Rigidbody& body) {
    if (!body.inBroadphase || WantsCrowd(body) != body.mInCrowd) RemoveBodyFromBullet(body);
    if (body.inBroadphase && !body.mInBullet && !body.mInCrowd) InsertIntoBullet(body);
}

void PhysicsWorld::ShapeChanged(btCollisionObject& object) {
    if (!mBullet || !object.getBroadphaseHandle()) return;
    mBullet->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                                       &mBullet->dispatcher);
}

}  // namespace engine
