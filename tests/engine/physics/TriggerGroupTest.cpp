/*
 * Checks that two colliders sharing a nonzero trigger group report no trigger contact, while solid
 * members of a group still collide. The parameterised test covers group and trigger combinations
 * with overlapping spheres, then drags one across the other. The second test turns a colliding
 * pair into a trigger pair midway and expects the log to stop growing.
 */
#include <algorithm>

#include "PhysicsTestSupport.h"

namespace engine::testing_physics {
namespace {

// Matches the whole entry, step number included, so an event that comes a step late counts as
// absent.
bool Logged(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

struct GroupCase {
    const char* name;
    // Group 0 means no group: two colliders that both have 0 still report each other.
    int groupA, groupB;
    bool triggerA, triggerB;
    bool touches;  // a trigger pair is reported
};

class TriggerGroupTest : public PhysicsTest, public ::testing::WithParamInterface<GroupCase> {};

// Two overlapping floating spheres, one of them dragged across the other by code.
TEST_P(TriggerGroupTest, OneGroupMakesNoTriggerPairs) {
    const GroupCase& c = GetParam();
    SphereCollider* a = Sphere("a", Vec3(0.f), 0.5f, BodyKind::Floating, c.triggerA);
    SphereCollider* b = Sphere("b", Vec3(0.4f, 0.f, 0.f), 0.5f, BodyKind::Floating, c.triggerB);
    a->triggerGroup = static_cast<std::uint8_t>(c.groupA);
    b->triggerGroup = static_cast<std::uint8_t>(c.groupB);
    Step(2);
    a->transform().SetPosition(Vec3(3.f, 0.f, 0.f));  // swept through b
    Step();
    EXPECT_EQ(Logged(log, "1 a TriggerEnter b"), c.touches);
    EXPECT_EQ(Logged(log, "2 b TriggerStay a"), c.touches);
    // Holds in every case: a now sits 2.6 from b, more than the radii's sum of 1, and the sweep
    // must leave no pair behind.
    EXPECT_EQ(PhysicsWorld::Instance().PairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TriggerGroupTest,
                         ::testing::Values(GroupCase{"NoGroup", 0, 0, true, true, true},
                                           GroupCase{"SameGroup", 1, 1, true, true, false},
                                           GroupCase{"SameGroupOneTrigger", 1, 1, true, false, false},
                                           GroupCase{"OtherGroups", 1, 2, true, true, true},
                                           GroupCase{"OneInAGroup", 1, 0, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Solid members of a group still collide; a pair cached while solid goes quiet once one turns
// into a trigger.
TEST_F(PhysicsTest, SolidPairsOfOneGroupCollideAndGoQuietAsTriggers) {
    SphereCollider* ball = Sphere("ball", Vec3(0.f, 1.2f, 0.f), 0.5f, BodyKind::Dynamic, false);
    SphereCollider* rest = Sphere("rest", Vec3(0.f), 0.5f, BodyKind::Floating, false);
    ball->triggerGroup = rest->triggerGroup = 3;
    // The surfaces start 0.2 apart, so the ball needs several steps to fall onto rest; the search
    // below therefore ignores the step number.
    Step(20);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& e) {
        return e.find(" ball CollisionEnter rest") != std::string::npos;
    }));
    const std::size_t events = log.size();
    ball->isTrigger = true;
    // Puts the ball 0.3 from where rest began, well inside the radii's sum of 1, so without the
    // shared group a trigger enter would be expected.
    ball->transform().SetPosition(Vec3(0.f, 0.3f, 0.f));
    Step(3);
    EXPECT_EQ(log.size(), events) << log.back();
}

}  // namespace
}  // namespace engine::testing_physics
