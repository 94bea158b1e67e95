#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider.h"

namespace engine::testing_physics {
namespace {

class ColliderBounds : public PhysicsTest {};

// Effects are placed at a box collider's centre, so centre and extents must follow the
// transform's pose and scale.
TEST_F(ColliderBounds, FollowPoseScaleAndCentre) {
    BoxCollider* box = Box("box", {1, 2, 3}, {2, 4, 6}, BodyKind::Static, false);
    box->center = {0, 1, 0};
    box->transform().SetLocalScale({2, 1, 1});
    box->transform().SetEulerAngles({0, 0, 90});  // local x now runs along world y
    Bounds b = box->bounds();
    EXPECT_NEAR(glm::length(b.center - Vec3(0, 2, 3)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::length(b.extents - Vec3(2, 2, 3)), 0.f, 1e-5f);

    SphereCollider* sphere = Sphere("sphere", {0, 0, 0}, 0.5f, BodyKind::Static, false);
    sphere->transform().SetLocalScale({1, 3, 2});
    EXPECT_NEAR(glm::length(sphere->bounds().extents - Vec3(1.5f)), 0.f, 1e-5f);

    auto* capsule = Make("capsule", {0, 0, 0}, BodyKind::Static)->AddComponent<CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 3.f;
    capsule->axis = CapsuleAxis::Z;
    EXPECT_NEAR(glm::length(capsule->bounds().extents - Vec3(0.5f, 0.5f, 1.5f)), 0.f, 1e-5f);
}

// Fields set after the component was added (templates do it that way) reach Bullet at the next
// step: a sphere grown into a board starts touching it.
TEST_F(ColliderBounds, ShapeChangesReachTheNextStep) {
    SphereCollider* hero = Sphere("hero", {0, 0, 0}, 0.1f, BodyKind::Kinematic, true);
    Box("board", {1, 0, 0}, {0.1f, 1, 1}, BodyKind::Static, true);
    Step();
    EXPECT_TRUE(log.empty());
    hero->radius = 1.f;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"2 hero TriggerEnter board", "2 board TriggerEnter hero"}));
}

}  // namespace
}  // namespace engine::testing_physics
