#include "PhysicsTestSupport.h"

namespace engine::testing_physics {
namespace {

using Events = std::vector<std::string>;

struct SweepCase {
    const char* name;
    BodyKind mover;
    bool moverIsTrigger;
};

class FastMover : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

// A 0.1 sphere jumps 10 units in one step across a 0.05 thick board: no pose of it ever
// overlaps the board, only the sweep between the two poses does.
TEST_P(FastMover, CrossingAThinTriggerInOneStepStillEntersAndExits) {
    const SweepCase& c = GetParam();
    SphereCollider* hero = Sphere("Hero", {-5, 0, 0}, 0.1f, c.mover, c.moverIsTrigger);
    Box("Board", {}, {0.05f, 2, 2}, BodyKind::Static, true);
    Box("Aside", {0, 0, 3}, {0.05f, 2, 2}, BodyKind::Static, true);
    Box("Behind", {-7, 0, 0}, {0.05f, 2, 2}, BodyKind::Static, true);
    Step();
    hero->transform().SetPosition({5, 0, 0});
    Step();
    Step();
    EXPECT_EQ(log, (Events{"2 Hero TriggerEnter Board", "2 Board TriggerEnter Hero",
                           "3 Hero TriggerExit Board", "3 Board TriggerExit Hero"}));
}

INSTANTIATE_TEST_SUITE_P(Movers, FastMover,
                         ::testing::Values(SweepCase{"KinematicTrigger", BodyKind::Kinematic, true},
                                           SweepCase{"FloatingSolidMovedByTransform", BodyKind::Floating,
                                                     false}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

// Several heroes stand in one board's trigger: the last stay callback of a step decides the
// game's front hero, so stays must come in creation order, whatever the memory layout.
class DeliveryOrder : public PhysicsTest {
protected:
    Events Run(int padding) {
        engine.reset();
        engine = std::make_unique<Engine>();
        log.clear();
        step = 0;
        for (int i = 0; i < padding; ++i)
            GameObject::Create("pad")->AddComponent<SphereCollider>()->transform().SetPosition(
                {100.f + 3 * i, 0, 0});
        Box("Board", {}, {4, 1, 1}, BodyKind::Static, true);
        const struct {
            const char* name;
            float x;
        } heroes[] = {{"H3", 1.f}, {"H1", -1.f}, {"H2", 0.f}};
        for (const auto& h : heroes)
            Sphere(h.name, {h.x, 0, 0}, 0.3f, BodyKind::Floating, true);
        Step(3);
        return log;
    }
};

TEST_F(DeliveryOrder, FollowsCreationOrderOnEveryRun) {
    const Events first = Run(0);
    const Events second = Run(57);
    EXPECT_EQ(first, second);
    Events stays;
    for (const std::string& e : first)
        if (e.rfind("3 Board TriggerStay", 0) == 0) stays.push_back(e);
    EXPECT_EQ(stays, (Events{"3 Board TriggerStay H3", "3 Board TriggerStay H1", "3 Board TriggerStay H2"}));
}

}  // namespace
}  // namespace engine::testing_physics
