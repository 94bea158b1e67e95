#include "PhysicsTestSupport.h"

namespace engine::testing_physics {
namespace {

// A thin static trigger across the x axis and a floating ball taken out of the broadphase.
class BroadphaseSwitchTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("gate", Vec3(0.f), Vec3(0.2f, 4.f, 4.f), BodyKind::Static, true);
    }
    Rigidbody& OutBall(const Vec3& position, BodyKind kind = BodyKind::Floating, bool crowd = false) {
        SphereCollider* ball = Sphere("ball", position, 0.5f, kind, true);
        Rigidbody& body = *ball->attachedRigidbody();
        body.inBroadphase = false;
        body.inCrowd = crowd;
        return body;
    }
};

// The switch works alike for a body in the shared tree and for a crowd member.
class BroadphaseSwitchBothTest : public BroadphaseSwitchTest, public ::testing::WithParamInterface<bool> {
protected:
    Rigidbody& OutBall(const Vec3& position) {
        return BroadphaseSwitchTest::OutBall(position, BodyKind::Floating, GetParam());
    }
};

TEST_P(BroadphaseSwitchBothTest, OutMakesNoPairsAndRejoinsWhereItIs) {
    Rigidbody& body = OutBall(Vec3(0.f));
    Step(2);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(PhysicsWorld::Instance().PairCount(), 0u);
    body.inBroadphase = true;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"3 gate TriggerEnter ball", "3 ball TriggerEnter gate"}));
    EXPECT_EQ(PhysicsWorld::Instance().PairCount(), 1u);
}

TEST_P(BroadphaseSwitchBothTest, JumpWhileOutIsStillSwept) {
    Rigidbody& body = OutBall(Vec3(-3.f, 0.f, 0.f));
    Step();
    body.transform().SetPosition(Vec3(3.f, 0.f, 0.f));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"2 gate TriggerEnter ball", "2 ball TriggerEnter gate"}));
}

// Walked through the gate in short moves while out, then switched back on past it: the way back
// there is not swept, so the gate never sees the ball.
TEST_P(BroadphaseSwitchBothTest, RejoiningSweepsNothing) {
    Rigidbody& body = OutBall(Vec3(-1.5f, 0.f, 0.f));
    Step();
    for (int i = 1; i <= 10; ++i) {
        body.transform().SetPosition(Vec3(-1.5f + 0.3f * static_cast<float>(i), 0.f, 0.f));
        Step();
    }
    body.inBroadphase = true;
    Step(3);
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(BroadphaseSwitchTest, OutBodyIsNotIntegratedAndResumesWhenBack) {
    Rigidbody& body = OutBall(Vec3(4.f, 5.f, 0.f), BodyKind::Dynamic);
    Step();
    body.SetVelocity(Vec3(1.f, 0.f, 0.f));
    Step(10);
    EXPECT_EQ(body.transform().position(), Vec3(4.f, 5.f, 0.f));
    body.inBroadphase = true;
    Step(10);
    EXPECT_LT(body.transform().position().y, 5.f);
    EXPECT_GT(body.transform().position().x, 4.f);
}

// Out and back at the gate again and again: each time back in, the gate is met once more; each
// time out, the pair ends.
TEST_P(BroadphaseSwitchBothTest, OutAndBackRepeatedlyMeetsTheGateEachTime) {
    Rigidbody& body = OutBall(Vec3(0.f));
    std::vector<std::string> expected;
    for (int round = 0; round < 4; ++round) {
        body.inBroadphase = true;
        Step();
        const std::string in = std::to_string(step) + " ";
        expected.insert(expected.end(), {in + "gate TriggerEnter ball", in + "ball TriggerEnter gate"});
        body.inBroadphase = false;
        Step();
        const std::string out = std::to_string(step) + " ";
        expected.insert(expected.end(), {out + "gate TriggerExit ball", out + "ball TriggerExit gate"});
    }
    EXPECT_EQ(log, expected);
}

// A ball grown while it waits out of the broadphase meets the gate with its new size, both on its
// way back in and on a jump swept while still out.
TEST_P(BroadphaseSwitchBothTest, ShapeGrownWhileOutCountsOnReturn) {
    Rigidbody& body = OutBall(Vec3(1.2f, 0.f, 0.f));
    Step();
    static_cast<SphereCollider*>(body.shapeCollider())->radius = 1.5f;
    Step();
    body.inBroadphase = true;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"3 gate TriggerEnter ball", "3 ball TriggerEnter gate"}));
}

TEST_P(BroadphaseSwitchBothTest, ShapeGrownWhileOutCountsForTheSweep) {
    Rigidbody& body = OutBall(Vec3(-3.f, 2.8f, 0.f));  // passes over the gate at its first size
    Step();
    static_cast<SphereCollider*>(body.shapeCollider())->radius = 1.5f;
    Step();
    body.transform().SetPosition(Vec3(3.f, 2.8f, 0.f));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"3 gate TriggerEnter ball", "3 ball TriggerEnter gate"}));
}

INSTANTIATE_TEST_SUITE_P(Membership, BroadphaseSwitchBothTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Crowd" : "Shared"; });

}  // namespace
}  // namespace engine::testing_physics
