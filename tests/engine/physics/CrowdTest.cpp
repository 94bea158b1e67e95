#include <algorithm>

#include "PhysicsTestSupport.h"

namespace engine::testing_physics {
namespace {

struct CrowdCase {
    const char* name;
    BodyKind kind;  // of the gate the ball walks across
    bool trigger;
};

class CrowdTest : public PhysicsTest, public ::testing::WithParamInterface<CrowdCase> {
protected:
    void Restart() {
        engine.reset();
        log.clear();
        step = 0;
        PhysicsTest::SetUp();
    }
    // A trigger ball walked across the partner in moves shorter than its radius (so no sweep
    // helps), and back out by a jump that only a sweep sees.
    std::vector<std::string> WalkAcross(const CrowdCase& gate, bool crowd) {
        Box("gate", Vec3(0.f), Vec3(0.2f, 4.f, 4.f), gate.kind, gate.trigger);
        SphereCollider* ball = Sphere("ball", Vec3(-2.f, 0.f, 0.f), 0.5f, BodyKind::Floating, true);
        ball->attachedRigidbody()->inCrowd = crowd;
        Step();
        for (int i = 1; i <= 8; ++i) {
            ball->transform().SetPosition(Vec3(-2.f + 0.3f * static_cast<float>(i), 0.f, 0.f));
            Step();
        }
        ball->transform().SetPosition(Vec3(-3.f, 0.f, 0.f));
        Step(2);
        ball->transform().SetPosition(Vec3(3.f, 0.f, 0.f));
        Step(2);
        return log;
    }
};

// In or out of the crowd, a ball meets what lies in the shared tree the same way.
TEST_P(CrowdTest, MeetsTheTreeAsASharedBodyWould) {
    const std::vector<std::string> shared = WalkAcross(GetParam(), false);
    Restart();
    const std::vector<std::string> crowd = WalkAcross(GetParam(), true);
    EXPECT_FALSE(shared.empty());
    EXPECT_EQ(crowd, shared);
}

INSTANTIATE_TEST_SUITE_P(Partners, CrowdTest,
                         ::testing::Values(CrowdCase{"StaticTrigger", BodyKind::Static, true},
                                           CrowdCase{"StaticSolid", BodyKind::Static, false},
                                           CrowdCase{"FloatingSolid", BodyKind::Floating, false},
                                           CrowdCase{"KinematicTrigger", BodyKind::Kinematic, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Members never meet each other, whatever their groups, yet each still meets the gate.
TEST_F(PhysicsTest, CrowdMembersNeverPairWithEachOther) {
    Box("gate", Vec3(0.f), Vec3(0.2f, 4.f, 4.f), BodyKind::Static, true);
    SphereCollider* a = Sphere("a", Vec3(0.f), 0.5f, BodyKind::Floating, true);
    SphereCollider* b = Sphere("b", Vec3(0.3f, 0.f, 0.f), 0.5f, BodyKind::Floating, true);
    a->attachedRigidbody()->inCrowd = b->attachedRigidbody()->inCrowd = true;
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"1 gate TriggerEnter a", "1 a TriggerEnter gate",
                                             "1 gate TriggerEnter b", "1 b TriggerEnter gate",
                                             "2 gate TriggerStay a", "2 a TriggerStay gate",
                                             "2 gate TriggerStay b", "2 b TriggerStay gate"}));
}

// A member that turns solid falls and lands as any body; a trigger again, it is back in the crowd
// where it stands, meets the gate there and no longer the floor.
TEST_F(PhysicsTest, CrowdMemberTurnedSolidCollidesAndComesBack) {
    Box("floor", Vec3(0.f, -1.f, 0.f), Vec3(10.f, 0.2f, 10.f), BodyKind::Static, false);
    Box("gate", Vec3(3.f, 0.f, 0.f), Vec3(0.2f, 4.f, 4.f), BodyKind::Static, true);
    SphereCollider* ball = Sphere("ball", Vec3(0.f, 1.f, 0.f), 0.5f, BodyKind::Floating, false);
    Rigidbody& body = *ball->attachedRigidbody();
    body.inCrowd = true;
    body.useGravity = true;
    Step(60);
    EXPECT_NEAR(body.transform().position().y, -0.4f, 0.05f);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& e) {
        return e.find(" ball CollisionEnter floor") != std::string::npos;
    }));
    log.clear();
    ball->isTrigger = true;
    body.useGravity = false;
    body.SetVelocity(Vec3(0.f));
    body.transform().SetPosition(Vec3(2.8f, 0.f, 0.f));
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"61 gate TriggerEnter ball", "61 ball TriggerEnter gate",
                                             "62 gate TriggerStay ball", "62 ball TriggerStay gate"}));
}

}  // namespace
}  // namespace engine::testing_physics
