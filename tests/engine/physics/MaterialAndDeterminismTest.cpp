/*
 * Checks how the bounciness of two touching materials combines, and whether one scene run twice
 * ends in exactly the same state. The bounce cases drop a ball on a floor and divide its rebound
 * speed by its impact speed. The determinism test builds a seeded scene in a fresh engine, steps
 * it 2000 times, and compares a hash of the bodies' poses and velocities and the number of logged
 * events between two runs.
 */
#include <cstring>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider.h"

namespace engine::testing_physics {
namespace {

struct BounceCase {
    float ball;
    float floor;
    float expected;  // ratio of rebound speed to impact speed
};

class Bounce : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

// The game authors bounce values for averaging; Bullet alone would multiply (0 x 1 = no bounce).
TEST_P(Bounce, CombinesByAveraging) {
    const BounceCase& c = GetParam();
    BoxCollider* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10}, BodyKind::Static, false);
    floor->material.bounciness = c.floor;
    SphereCollider* ball = Sphere("ball", {0, 3, 0}, 0.5f, BodyKind::Dynamic, false);
    ball->material.bounciness = c.ball;
    auto* rb = ball->gameObject().GetComponent<Rigidbody>();
    float impact = 0.f, rebound = 0.f;
    for (int i = 0; i < 60; ++i) {
        const float before = rb->velocity().y;
        Step();
        const float after = rb->velocity().y;
        // An upward jump of more than 1 in a single step marks the hit. A ball that stops dead
        // also passes, since its velocity goes from strongly negative to about 0, which gives a
        // ratio of 0. The zero check on impact keeps later, weaker bounces from replacing the
        // first.
        if (impact == 0.f && after > before + 1.f) {
            impact = -before;
            rebound = after;
        }
    }
    // Impact stays 0 if no hit was seen, so this also guards the division below.
    ASSERT_GT(impact, 5.f);
    EXPECT_NEAR(rebound / impact, c.expected, 0.08f);
}

// The 0 and 1 pair runs both ways round to show that the order of the two materials does not
// matter. For 0.8 and 0.8 a product would give 0.64, well outside the 0.08 tolerance.
INSTANTIATE_TEST_SUITE_P(Materials, Bounce,
                         ::testing::Values(BounceCase{0.f, 1.f, 0.5f}, BounceCase{1.f, 0.f, 0.5f},
                                           BounceCase{0.5f, 0.5f, 0.5f}, BounceCase{0.f, 0.f, 0.f},
                                           BounceCase{0.8f, 0.8f, 0.8f}));

// FNV-1a over the raw bits, so two runs must agree to the last bit.
class StateHash {
public:
    void Add(const float* values, std::size_t count) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(values);
        for (std::size_t i = 0; i < count * sizeof(float); ++i)
            mHash = (mHash ^ bytes[i]) * 1099511628211ull;
    }
    std::uint64_t value() const { return mHash; }

private:
    std::uint64_t mHash = 1469598103934665603ull;
};

class Determinism : public PhysicsTest {
protected:
    struct Result {
        std::uint64_t hash;
        std::size_t events;
    };

    // Spheres, capsules and boxes tumbling down tilted boards into a pit, with a trigger zone.
    void Build() {
        for (int i = 0; i < 4; ++i) {
            BoxCollider* board =
                Box("board", {0, 2.f * i, i % 2 ? 2.f : -2.f}, {8, 0.3f, 3}, BodyKind::Static, false);
            board->transform().SetEulerAngles({i % 2 ? 20.f : -20.f, 0, 5});
            board->material.bounciness = 0.3f;
        }
        Box("pit", {0, -3, 0}, {12, 1, 12}, BodyKind::Static, false);
        Box("zone", {0, -1, 0}, {12, 2, 12}, BodyKind::Static, true);
        // The seed is local, so each Build draws the same numbers. Adding or reordering a draw
        // changes every later body.
        std::uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24 for a value
            // from 0 up to but not including 1.
            return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
        };
        for (int i = 0; i < 40; ++i) {
            // Braces fix the order of the draws as x, y, z; constructor parentheses would leave it
            // to the compiler.
            const Vec3 p{next() * 6 - 3, 9 + next() * 6, next() * 2 - 1};
            Collider* c = nullptr;
            if (i % 3 == 0) c = Sphere("s", p, 0.3f, BodyKind::Dynamic, false);
            if (i % 3 == 1) {
                auto* cap = Make("c", p, BodyKind::Dynamic)->AddComponent<CapsuleCollider>();
                cap->radius = 0.2f;
                cap->height = 0.9f;
                cap->axis = CapsuleAxis::X;
                c = cap;
            }
            if (i % 3 == 2) c = Box("b", p, {0.4f, 0.5f, 0.6f}, BodyKind::Dynamic, false);
            c->material.bounciness = next();
            c->gameObject().GetComponent<Rigidbody>()->mass = 0.5f + next();
            bodies.push_back(c->gameObject().GetComponent<Rigidbody>());
        }
    }
    std::uint64_t Hash() const {
        StateHash h;
        for (Rigidbody* rb : bodies) {
            const Vec3 p = rb->transform().position();
            const Quat q = rb->transform().rotation();
            const Vec3 v = rb->velocity();
            const Vec3 w = rb->angularVelocity();
            const float values[] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z, w.x, w.y, w.z};
            h.Add(values, std::size(values));
        }
        return h.value();
    }
    Result Run() {
        // The old engine goes first; assigning the new one directly would have both alive at once.
        engine.reset();
        engine = std::make_unique<Engine>();
        // Otherwise Hash would also read bodies of the scene just torn down.
        bodies.clear();
        log.clear();
        Build();
        Step(2000);
        // Only the number of events is kept: the step counter is not reset here, so the step
        // labels differ between runs.
        return {Hash(), log.size()};
    }

    std::vector<Rigidbody*> bodies;
};

TEST_F(Determinism, TwoIdenticalScenesEndBitIdenticalAfter2000Steps) {
    engine.reset();
    engine = std::make_unique<Engine>();
    Build();
    const std::uint64_t initial = Hash();
    const Result first = Run();
    const Result second = Run();
    // Guards against a scene that never moved, which would match itself trivially.
    EXPECT_NE(first.hash, initial);
    EXPECT_GT(first.events, 40u);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.events, second.events);
}

}  // namespace
}  // namespace engine::testing_physics
