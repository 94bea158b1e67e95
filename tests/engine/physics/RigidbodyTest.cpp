#include <cstring>

#include "PhysicsTestSupport.h"

namespace engine::testing_physics {
namespace {

constexpr float kDt = Time::kFixedDeltaTime;
constexpr float kG = 9.81f;

class RigidbodyTest : public PhysicsTest {
protected:
    Rigidbody* Ball(const Vec3& position, BodyKind kind = BodyKind::Dynamic) {
        return Sphere("ball", position, 0.5f, kind, false)->gameObject().GetComponent<Rigidbody>();
    }
};

// Semi-implicit Euler, as Bullet integrates: v_n = -g n dt, y_n = y0 - g dt² n(n+1)/2.
TEST_F(RigidbodyTest, FreeFallMatchesTheIntegratorAtSeveralStepCounts) {
    for (int n : {1, 10, 50, 200}) {
        Rigidbody* rb = Ball({0, 1000, 0});
        Step(n);
        const float expectedV = -kG * kDt * static_cast<float>(n);
        const float expectedY = 1000.f - kG * kDt * kDt * static_cast<float>(n * (n + 1)) / 2.f;
        EXPECT_NEAR(rb->velocity().y, expectedV, 1e-4f * static_cast<float>(n)) << n << " steps";
        EXPECT_NEAR(rb->transform().position().y, expectedY, 1e-3f) << n << " steps";
        EXPECT_NEAR(rb->SqrSpeed(), expectedV * expectedV, 1e-5f * expectedV * expectedV);
        GameObject::Destroy(&rb->gameObject());
    }
}

TEST_F(RigidbodyTest, GravitySwitchTakesEffectAtTheNextStep) {
    Rigidbody* rb = Ball({0, 100, 0});
    rb->useGravity = false;
    Step(5);
    EXPECT_EQ(rb->velocity(), Vec3(0.f));
    EXPECT_EQ(rb->transform().position().y, 100.f);
    rb->useGravity = true;
    Step();
    EXPECT_NEAR(rb->velocity().y, -kG * kDt, 1e-5f);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    float expectedVx;  // for a push of 2 along x, after one step
};

TEST_F(RigidbodyTest, ForceModesScaleByMassAsDocumented) {
    const ForceCase cases[] = {
        {ForceMode::Impulse, 0.5f, 4.f},           {ForceMode::Impulse, 4.f, 0.5f},
        {ForceMode::VelocityChange, 4.f, 2.f},     {ForceMode::Force, 4.f, 2.f / 4.f * kDt},
        {ForceMode::Acceleration, 4.f, 2.f * kDt},
    };
    for (const ForceCase& c : cases) {
        Rigidbody* rb = Ball({0, 0, 0}, BodyKind::Floating);
        rb->mass = c.mass;  // set this frame: must count for the push below
        rb->SetVelocity({1, 0, 0});
        rb->AddForce({2, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(rb->velocity().x - 1.f, c.expectedVx, 1e-5f)
            << "mode " << static_cast<int>(c.mode) << " mass " << c.mass;
        GameObject::Destroy(&rb->gameObject());
    }
}

TEST_F(RigidbodyTest, KinematicBodiesIgnorePushesAndGravity) {
    Rigidbody* rb = Ball({0, 5, 0}, BodyKind::Kinematic);
    rb->useGravity = true;
    rb->AddForce({0, 100, 0}, ForceMode::Impulse);
    Step(10);
    EXPECT_EQ(rb->transform().position(), Vec3(0, 5, 0));
}

std::uint32_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The slope's normal has a z part, so contacts push along z too; the frozen axis must not move.
TEST_F(RigidbodyTest, FrozenZStaysWhileXAndYMove) {
    BoxCollider* slope = Box("slope", {0, -1, 0}, {20, 1, 20}, BodyKind::Static, false);
    slope->transform().SetEulerAngles({25, 0, 10});
    Rigidbody* rb = Ball({0, 1, 0.37f});
    rb->constraints = RigidbodyConstraints::FreezePositionZ;
    rb->SetVelocity({1, 2, 3});
    const Vec3 start = rb->transform().position();
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_EQ(Bits(rb->transform().position().z), Bits(start.z)) << "step " << step;
    }
    EXPECT_GT(std::abs(rb->transform().position().x - start.x), 0.5f);
    EXPECT_GT(std::abs(rb->transform().position().y - start.y), 0.5f);
    EXPECT_EQ(rb->velocity().z, 0.f);
}

// The factory board rotates: a ball under it falls along world down, and its transform keeps the
// simulated pose as a local pose relative to the board.
TEST_F(RigidbodyTest, BodyUnderRotatedParentFallsInWorldSpace) {
    GameObject* board = GameObject::Create("board");
    board->transform().SetPosition({3, 10, -2});
    board->transform().SetEulerAngles({30, 45, 60});
    SphereCollider* ball = Sphere("ball", {1, 20, 1}, 0.5f, BodyKind::Dynamic, false, &board->transform());
    ball->center = {0, 0.25f, 0};
    Step(25);
    const Vec3 world = ball->transform().position();
    EXPECT_NEAR(world.x, 1.f, 1e-3f);
    EXPECT_NEAR(world.z, 1.f, 1e-3f);
    EXPECT_NEAR(world.y, 20.f - kG * kDt * kDt * 25 * 26 / 2, 1e-2f);
    const Vec3 local = board->transform().InverseTransformPoint(world);
    EXPECT_NEAR(glm::length(ball->transform().localPosition() - local), 0.f, 1e-4f);
    // The parent moves: the body goes with it (a transform write), then keeps falling from there.
    board->transform().SetPosition({3, 30, -2});
    Step();
    EXPECT_NEAR(ball->transform().position().y, world.y + 20.f - kG * kDt * kDt * 26, 1e-2f);
}

}  // namespace
}  // namespace engine::testing_physics
