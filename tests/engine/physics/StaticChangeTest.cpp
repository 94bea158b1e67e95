#include <functional>

#include "PhysicsTestSupport.h"

namespace engine::testing_physics {
namespace {

// A board that stood still for a while, then changed in one way, reaches a trigger ball at the
// origin; changed back, it leaves it. Catches a static whose pose, shape or box is kept although
// something it depends on changed.
struct StaticChange {
    const char* name;
    std::function<void(BoxCollider&, bool reach)> apply;
};

void Place(BoxCollider& b, bool reach) {
    b.transform().SetPosition({reach ? 0.9f : 3.f, 0.f, 0.f});
}

const StaticChange kChanges[] = {
    {"Position", Place},
    {"Rotation",  // a long board turned from along y to along x
     [](BoxCollider& b, bool reach) {
         b.transform().SetEulerAngles({0.f, 0.f, reach ? 90.f : 0.f});
     }},
    {"Scale", [](BoxCollider& b, bool reach) { b.transform().SetLocalScale(Vec3(reach ? 6.5f : 1.f)); }},
    {"Size", [](BoxCollider& b, bool reach) { b.size.x = reach ? 8.f : 1.f; }},
    {"Centre", [](BoxCollider& b, bool reach) { b.center.x = reach ? -2.1f : 0.f; }},
    {"Parent",
     [](BoxCollider& b, bool reach) {
         b.transform().parent()->SetPosition({reach ? -2.1f : 0.f, 0.f, 0.f});
     }},
    {"WhileDisabled",  // back by a plain move: a disabled collider's pairs end without an exit
     [](BoxCollider& b, bool reach) {
         if (reach) b.SetEnabled(false);
         Place(b, reach);
         if (reach) b.SetEnabled(true);
     }},
};

class StaticChangeTest : public PhysicsTest, public ::testing::WithParamInterface<StaticChange> {};

TEST_P(StaticChangeTest, ReachesBulletAfterStandingStill) {
    Sphere("ball", Vec3(0.f), 0.5f, BodyKind::Floating, true);
    GameObject* holder = GameObject::Create("holder");
    BoxCollider* board = Box("board", Vec3(0.f), {1.f, 1.f, 1.f}, BodyKind::Static, true);
    board->transform().SetParent(&holder->transform());
    board->transform().SetLocalPosition({3.f, 0.f, 0.f});
    if (std::string(GetParam().name) == "Rotation") {
        board->size = {0.2f, 4.f, 0.2f};
        board->transform().SetLocalPosition({1.5f, 0.f, 0.f});
    }
    Step(5);
    EXPECT_TRUE(log.empty()) << log.front();
    GetParam().apply(*board, true);
    Step();
    GetParam().apply(*board, false);
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"6 ball TriggerEnter board", "6 board TriggerEnter ball",
                                             "7 ball TriggerExit board", "7 board TriggerExit ball"}));
}

INSTANTIATE_TEST_SUITE_P(Changes, StaticChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A surface changed on a floor that has been standing still reaches Bullet: a ball that would
// stop dead bounces back up.
TEST_F(PhysicsTest, SurfaceChangedOnAStandingFloorTakesEffect) {
    BoxCollider* floor = Box("floor", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f}, BodyKind::Static, false);
    SphereCollider* ball = Sphere("ball", {0.f, 3.f, 0.f}, 0.5f, BodyKind::Dynamic, false);
    floor->material.bounciness = 0.f;
    ball->material.bounciness = 1.f;
    Step(5);
    floor->material.bounciness = 1.f;
    float lowest = 10.f, highestAfter = 0.f;
    for (int i = 0; i < 120; ++i) {
        Step();
        const float y = ball->transform().position().y;
        if (y < lowest)
            lowest = y;
        else if (lowest < 0.6f)
            highestAfter = std::max(highestAfter, y);
    }
    EXPECT_LT(lowest, 0.6f);
    EXPECT_GT(highestAfter, 2.f);
}

}  // namespace
}  // namespace engine::testing_physics
