#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;

/// Turns the touching pairs of one step into events by comparing them with the previous step's:
/// new trigger pairs enter, lasting ones stay (once per step), ended ones exit; new solid pairs
/// raise collision enter. Pairs and events are kept sorted by collider ids so every run delivers
/// in the same order. The vectors are reused: a steady step allocates nothing.
class ContactTracker {
public:
    /// A manifold point closer than this (world units) counts as touching.
    static constexpr float kContactOffset = 0.01f;

    /// Starts collecting this step's pairs.
    void Begin();
    /// Adds the touching pairs of Bullet's manifolds.
    void CollectManifolds(btDispatcher& dispatcher);
    /// Adds the pair of one manifold if any of its points touch.
    void AddManifold(const btPersistentManifold& manifold);
    /// Adds a pair that a sweep found touching during the step.
    void AddSwept(Collider& mover, Collider& other);
    /// Compares with the previous step and delivers the events.
    void Deliver();
    /// Drops the pairs of a collider that leaves the world, without events.
    void Forget(const Collider& collider);
    void Clear();

    std::size_t PairCount() const { return mPrevious.size(); }

private:
    struct Pair {
        std::uint64_t key = 0;  // lower id, higher id, trigger bit: the delivery order
        Collider* a = nullptr;  // lower id
        Collider* b = nullptr;
        Vec3 point{0.f};
        Vec3 normalOnA{0.f};  // from b towards a
        int contacts = 0;
        bool trigger = false;
    };
    enum class EventType : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        EventType type;
        Pair pair;
    };

    static bool MakePair(Collider& x, Collider& y, Pair& out);
    void SortCurrent();
    void BuildEvents();
    static void Dispatch(const Event& event);

    std::vector<Pair> mCurrent;
    std::vector<Pair> mPrevious;
    std::vector<Event> mEvents;
};

}  // namespace engine
