/*
 * Plays small scripted scenes of two objects, A and B, and compares the whole event log with a
 * hand-written sequence. Each table row holds a function that builds the pair, an optional one
 * that changes A before a step, a step count and the expected strings; one parameterized test runs
 * them all. The comparison is exact, so an extra, missing or reordered event fails the scene, and
 * an empty expectation demands silence.
 */
#include <functional>

#include "PhysicsTestSupport.h"

namespace engine::testing_physics {
namespace {

using Events = std::vector<std::string>;

// Every event a pair produces at `step`, both receivers, the lower-id object first.
Events Both(int step, const char* what) {
    const std::string s = std::to_string(step) + " ";
    return {s + "A " + what + " B", s + "B " + what + " A"};
}
Events Concat(std::initializer_list<Events> parts) {
    Events all;
    for (const Events& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}
// A passes B from step 4 to step 8 (see SlideA) and leaves at step 9.
Events PassThrough() {
    return Concat({Both(4, "TriggerEnter"), Both(5, "TriggerStay"), Both(6, "TriggerStay"),
                   Both(7, "TriggerStay"), Both(8, "TriggerStay"), Both(9, "TriggerExit")});
}

// Moves A along x by 0.35 per step from -1.75: centres within 1.0 of B's at steps 4 to 8.
void SlideA(GameObject& a, int step) {
    // The reach of 1.0 is A's radius of 0.5 plus 0.5 for B, a unit box or an equal sphere. Step 3
    // gives -1.05, still apart; step 4 gives -0.7; step 8 gives 0.7; step 9 gives 1.05, apart
    // again.
    a.transform().SetPosition({-1.75f + 0.35f * static_cast<float>(step - 1), 0.f, 0.f});
}

struct SceneCase {
    const char* name;
    // The creation order matters because Both puts A's event first, which holds only while A has
    // the lower id.
    std::function<void(PhysicsTest&, GameObject*&)> build;  // creates A then B, hands A back
    std::function<void(GameObject&, int step)> drive;       // before each step
    int steps;
    Events expected;
};

class ContactEvents : public PhysicsTest, public ::testing::WithParamInterface<SceneCase> {};

const SceneCase kScenes[] = {
    {"TriggerVsTrigger",
     [](PhysicsTest& t, GameObject*& a) {
         // One 0.35 move short of the -1.75 SlideA sets at step 1, so the first move is as long as
         // the others.
         a = &t.Sphere("A", {-2.1f, 0, 0}, 0.5f, BodyKind::Kinematic, true)->gameObject();
         t.Box("B", {}, Vec3(1.f), BodyKind::Static, true);
     },
     SlideA, 10, PassThrough()},
    {"HeroTriggerVsHeroTrigger",
     [](PhysicsTest& t, GameObject*& a) {
         a = &t.Sphere("A", {-2.1f, 0, 0}, 0.5f, BodyKind::Floating, true)->gameObject();
         t.Sphere("B", {}, 0.5f, BodyKind::Kinematic, true);
     },
     SlideA, 10, PassThrough()},
    {"TriggerVsSolid",
     [](PhysicsTest& t, GameObject*& a) {
         a = &t.Sphere("A", {-2.1f, 0, 0}, 0.5f, BodyKind::Kinematic, true)->gameObject();
         t.Box("B", {}, Vec3(1.f), BodyKind::Static, false);
     },
     SlideA, 10, PassThrough()},
    {"StaticVsStaticIsSilent",
     [](PhysicsTest& t, GameObject*& a) {
         a = &t.Sphere("A", {-2.1f, 0, 0}, 0.5f, BodyKind::Static, true)->gameObject();
         t.Box("B", {}, Vec3(1.f), BodyKind::Static, true);
     },
     SlideA,
     10,
     {}},
    {"KinematicVsStaticSolidIsSilent",
     [](PhysicsTest& t, GameObject*& a) {
         a = &t.Sphere("A", {-2.1f, 0, 0}, 0.5f, BodyKind::Kinematic, false)->gameObject();
         t.Box("B", {}, Vec3(1.f), BodyKind::Static, false);
     },
     SlideA,
     10,
     {}},
    {"SolidVsSolidEntersOnceWhileResting",
     [](PhysicsTest& t, GameObject*& a) {
         // The floor's top is at -0.5 + 0.5 = 0 and the ball's bottom at 0.499 - 0.5 = -0.001, so
         // they touch from step 1. Resting on for 29 more steps must add neither a stay nor an
         // exit.
         a = &t.Sphere("A", {0, 0.499f, 0}, 0.5f, BodyKind::Dynamic, false)->gameObject();
         t.Box("B", {0, -0.5f, 0}, {10, 1, 10}, BodyKind::Static, false);
     },
     nullptr, 30, Both(1, "CollisionEnter")},
    {"TriggerSwitchedToSolidOnTheGround",
     [](PhysicsTest& t, GameObject*& a) {
         a = &t.Sphere("A", {0, 0.3f, 0}, 0.5f, BodyKind::Floating, true)->gameObject();
         t.Box("B", {0, -0.5f, 0}, {10, 1, 10}, BodyKind::Static, false);
     },
     [](GameObject& a, int step) {
         // Runs before step 3 is simulated, so that same step reports the new solid contact first
         // and then the end of the trigger overlap.
         if (step != 3) return;
         a.GetComponent<Collider>()->isTrigger = false;
         a.GetComponent<Rigidbody>()->useGravity = true;
     },
     8,
     Concat({Both(1, "TriggerEnter"), Both(2, "TriggerStay"), Both(3, "CollisionEnter"),
             Both(3, "TriggerExit")})},
    {"UnderRotatedParentOnTheGround",
     [](PhysicsTest& t, GameObject*& a) {
         GameObject* board = GameObject::Create("Board");
         board->transform().SetPosition({1, 2, 0});
         board->transform().SetEulerAngles({0, 0, 90});
         // The position has to act as a world position: taken as local to the turned board, it
         // would start A near y = 2, too high for the contact expected at step 1.
         a = &t.Sphere("A", {0, 0.499f, 0}, 0.5f, BodyKind::Dynamic, false, &board->transform())
                  ->gameObject();
         t.Box("B", {0, -0.5f, 0}, {10, 1, 10}, BodyKind::Static, false);
     },
     nullptr, 30, Both(1, "CollisionEnter")},
    {"DisabledWhileOverlappingSendsNoExit",
     [](PhysicsTest& t, GameObject*& a) {
         a = &t.Sphere("A", {0.2f, 0, 0}, 0.5f, BodyKind::Kinematic, true)->gameObject();
         t.Box("B", {}, Vec3(1.f), BodyKind::Static, true);
     },
     [](GameObject& a, int step) {
         // Steps 3 and 4 log nothing, not even an exit; switching A back on at step 5 starts the
         // pair afresh with an enter instead of a stay.
         if (step == 3) a.SetActive(false);
         if (step == 5) a.SetActive(true);
     },
     6,
     Concat(
         {Both(1, "TriggerEnter"), Both(2, "TriggerStay"), Both(5, "TriggerEnter"), Both(6, "TriggerStay")})},
};

TEST_P(ContactEvents, DeliverTheExpectedSequence) {
    const SceneCase& c = GetParam();
    GameObject* a = nullptr;
    c.build(*this, a);
    for (int s = 1; s <= c.steps; ++s) {
        // Called before Step with the number that step will log, so a change made at s shows in
        // events labelled s.
        if (c.drive) c.drive(*a, s);
        Step();
    }
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ContactEvents, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::testing_physics
