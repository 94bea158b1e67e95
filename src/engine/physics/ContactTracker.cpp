/*
 * Gathers one step's touching pairs, sorts them by key and merges them with the previous step's
 * list to decide which callbacks fire. A step runs Begin, then the collecting calls in whatever
 * order, then Deliver. The merge needs both lists sorted and free of repeated keys; SortCurrent
 * ensures this for the current list, and the swap in Deliver hands it on as the next step's
 * previous list. Callbacks run last, when the lists already describe the finished step, so Forget
 * may edit the stored pairs while events are being sent.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <cassert>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

bool IsDynamic(const Collider& c) {
    return c.attachedRigidbody() && !c.attachedRigidbody()->isKinematic;
}

Vec3 VelocityOf(const Collider& c) {
    return c.attachedRigidbody() ? c.attachedRigidbody()->velocity() : Vec3(0.f);
}

// Calls `hook` on every live component of `object` while both colliders stay in the world: a
// callback may disable or destroy either side.
template <class Live, class Hook>
void ForEachLive(const GameObject& object, const Live& live, const Hook& hook) {
    const auto& components = object.components();
    // `live` is asked again before each component, so one hook that removes a collider stops the
    // rest. An index also survives a hook that adds components, where an iterator could be
    // invalidated.
    for (std::size_t i = 0; i < components.size() && live(); ++i) {
        Component* c = components[i].get();
        if (c->isActiveAndEnabled()) hook(*c);
    }
}

}  // namespace

void ContactTracker::Begin() {
    mCurrent.clear();
}

bool ContactTracker::MakePair(Collider& x, Collider& y, Pair& out) {
    // Two colliders without bodies make no pair, not even when one is a trigger.
    if (!x.attachedRigidbody() && !y.attachedRigidbody()) return false;
    out.trigger = x.isTrigger || y.isTrigger;
    // Solid contacts between kinematic or static colliders are nobody's collision.
    if (!out.trigger && !IsDynamic(x) && !IsDynamic(y)) return false;
    const bool xFirst = x.id() < y.id();
    out.a = xFirst ? &x : &y;
    out.b = xFirst ? &y : &x;
    // The higher id is shifted left by one to make room for the trigger bit, so it must fit in 31
    // bits or it would spill into the lower id's half.
    assert(out.b->id() < (1u << 31) && "collider ids must fit the pair key");
    // Ids 3 and 5 give (3 << 32) | 10 as a solid pair and (3 << 32) | 11 as a trigger pair. A pair
    // that changes kind between steps therefore counts as a new pair, and the old one ends.
    out.key =
        (std::uint64_t{out.a->id()} << 32) | (std::uint64_t{out.b->id()} << 1) | (out.trigger ? 1u : 0u);
    return true;
}

void ContactTracker::CollectManifolds(btDispatcher& dispatcher) {
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i)
        AddManifold(*dispatcher.getManifoldByIndexInternal(i));
}

void ContactTracker::AddManifold(const btPersistentManifold& m) {
    int touching = 0;
    int deepest = 0;
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const float d = m.getContactPoint(j).getDistance();
        // A small gap still counts as touching. With distances 0.015, 0.004 and -0.002 the first
        // point is skipped, `deepest` moves to 1 and then 2, and `touching` ends at 2.
        if (d >= kContactOffset) continue;
        if (touching == 0 || d < m.getContactPoint(deepest).getDistance()) deepest = j;
        ++touching;
    }
    if (touching == 0) return;
    auto* x = static_cast<Collider*>(m.getBody0()->getUserPointer());
    auto* y = static_cast<Collider*>(m.getBody1()->getUserPointer());
    Pair pair;
    if (!x || !y || !MakePair(*x, *y, pair)) return;
    const btManifoldPoint& pt = m.getContactPoint(deepest);
    pair.point = 0.5f * bullet::ToVec(pt.getPositionWorldOnA() + pt.getPositionWorldOnB());
    // Bullet's normal points from body1 towards body0.
    const Vec3 normal = bullet::ToVec(pt.m_normalWorldOnB);
    // `x` is body0, so the normal already points from b to a when `x` became `a`; otherwise the id
    // order swapped the sides and it must be flipped.
    pair.normalOnA = pair.a == x ? normal : -normal;
    pair.contacts = touching;
    mCurrent.push_back(pair);
}

void ContactTracker::AddSwept(Collider& mover, Collider& other) {
    Pair pair;
    // Point, normal and contact count stay zero. PhysicsWorld's sweep reports only pairs with a
    // trigger, whose callbacks receive just the other collider.
    if (MakePair(mover, other, pair)) mCurrent.push_back(pair);
}

void ContactTracker::SortCurrent() {
    // Among equal keys the larger contact count sorts first because `unique` keeps the first of
    // each run: a manifold copy with 2 contacts wins over a swept copy with 0.
    std::sort(mCurrent.begin(), mCurrent.end(), [](const Pair& l, const Pair& r) {
        return l.key != r.key ? l.key < r.key : l.contacts > r.contacts;
    });
    // A swept pair may repeat a manifold pair; the first copy carries the contact points.
    auto last = std::unique(mCurrent.begin(), mCurrent.end(),
                            [](const Pair& l, const Pair& r) { return l.key == r.key; });
    mCurrent.erase(last, mCurrent.end());
}

void ContactTracker::BuildEvents() {
    mEvents.clear();
    // Walks both sorted lists like a merge. With previous keys {11, 21} and current keys {21, 31},
    // all triggers, it yields exit for 11, stay for 21 and enter for 31, so events come out in key
    // order too.
    std::size_t i = 0, j = 0;
    while (i < mCurrent.size() || j < mPrevious.size()) {
        if (j == mPrevious.size() || (i < mCurrent.size() && mCurrent[i].key < mPrevious[j].key)) {
            const Pair& p = mCurrent[i++];
            mEvents.push_back({p.trigger ? EventType::TriggerEnter : EventType::CollisionEnter, p});
        } else if (i == mCurrent.size() || mPrevious[j].key < mCurrent[i].key) {
            const Pair& p = mPrevious[j++];
            // Solid pairs that end or last raise no event, but they stay in the lists so that a
            // lasting contact does not enter again.
            if (p.trigger) mEvents.push_back({EventType::TriggerExit, p});
        } else {
            const Pair& p = mCurrent[i++];
            ++j;
            if (p.trigger) mEvents.push_back({EventType::TriggerStay, p});
        }
    }
}

void ContactTracker::Deliver() {
    SortCurrent();
    BuildEvents();
    // From here on this step's pairs are the previous ones, so a collider leaving the world
    // during a callback is forgotten there.
    mPrevious.swap(mCurrent);
    // Events hold copies of their pairs, so a callback that makes Forget erase from mPrevious does
    // not disturb this loop.
    for (const Event& e : mEvents)
        Dispatch(e);
    mEvents.clear();
}

void ContactTracker::Dispatch(const Event& e) {
    Collider& a = *e.pair.a;
    Collider& b = *e.pair.b;
    // Covers events queued before a callback took one of the colliders out of the world: they are
    // skipped.
    const auto live = [&a, &b] { return a.mInWorld && b.mInWorld; };
    switch (e.type) {
        case EventType::TriggerEnter:
            ForEachLive(a.gameObject(), live, [&b](Component& c) { c.OnTriggerEnter(b); });
            ForEachLive(b.gameObject(), live, [&a](Component& c) { c.OnTriggerEnter(a); });
            break;
        case EventType::TriggerStay:
            ForEachLive(a.gameObject(), live, [&b](Component& c) { c.OnTriggerStay(b); });
            ForEachLive(b.gameObject(), live, [&a](Component& c) { c.OnTriggerStay(a); });
            break;
        case EventType::TriggerExit:
            ForEachLive(a.gameObject(), live, [&b](Component& c) { c.OnTriggerExit(b); });
            ForEachLive(b.gameObject(), live, [&a](Component& c) { c.OnTriggerExit(a); });
            break;
        case EventType::CollisionEnter: {
            if (!live()) return;
            // Taken once before the hooks, so both sides get the same value with opposite sign
            // even if a's callback changes a velocity.
            const Vec3 relative = VelocityOf(a) - VelocityOf(b);
            const Collision onA{&b,       b.attachedRigidbody(), e.pair.point, e.pair.normalOnA,
                                relative, e.pair.contacts};
            const Collision onB{&a,        a.attachedRigidbody(), e.pair.point, -e.pair.normalOnA,
                                -relative, e.pair.contacts};
            ForEachLive(a.gameObject(), live, [&onA](Component& c) { c.OnCollisionEnter(onA); });
            ForEachLive(b.gameObject(), live, [&onB](Component& c) { c.OnCollisionEnter(onB); });
            break;
        }
    }
}

void ContactTracker::Forget(const Collider& collider) {
    // Events already queued for the collider are left to the `live` check in Dispatch. If the
    // collider comes back later, its pairs count as new and enter again.
    std::erase_if(mPrevious, [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

void ContactTracker::Clear() {
    mCurrent.clear();
    mPrevious.clear();
    mEvents.clear();
}

}  // namespace engine
