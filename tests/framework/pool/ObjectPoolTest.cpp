/*
 * Checks a pool that hands out copies of templates and takes them back for reuse. Get finds the
 * template by the last segment of the path and gives out an idle copy if there is one, otherwise a
 * new one. Recycle deactivates an object and files it as idle, counted under its object name, such
 * as Digit(Clone). The pool is a single shared instance, so each test runs Init against a fresh
 * engine and destroys the pool afterwards.
 */
#include "framework/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace {

using Brisk::ObjectPool;
using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Vec3;

// Its routine never ends by itself and counts its own resumptions, so a stopped routine shows as a
// count that no longer grows.
class Spinner : public engine::Component {
public:
    engine::Routine Spin() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    int ticks = 0;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root must be set before a test asks for a template, since paths such as Num/Digit
        // are resolved below it.
        engine::Resources::SetRoot(KILN_TEST_DATA_DIR);
        Pool().Init();
    }
    // Idle objects belong to this test's scene.
    void TearDown() override { ObjectPool::DestroyInstance(); }
    static ObjectPool& Pool() { return ObjectPool::Instance(); }

    // Must stay above mParent, whose initializer creates an object in this engine's scene. It is
    // still alive when TearDown runs, because members are destroyed after that.
    engine::Engine mEngine;
    GameObject* mParent = GameObject::Create("Parent");
};

TEST_F(ObjectPoolTest, InitCreatesTheParkingObject) {
    ASSERT_NE(Pool().GetTrans(), nullptr);
    EXPECT_EQ(&mEngine.scene().FindRoot("Pool")->transform(), Pool().GetTrans());
}

TEST_F(ObjectPoolTest, RecycledObjectComesBackActiveUnderTheNewParent) {
    GameObject* first = Pool().Get("Num/Digit", &mParent->transform(), false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Digit(Clone)");
    // The tag tells which template a copy came from: Num/Digit and Particle/Digit both give
    // objects named Digit(Clone).
    EXPECT_EQ(first->tag, "Num");
    EXPECT_EQ(first->transform().parent(), &mParent->transform());
    // With the last argument false, the copy keeps its local offset, 5 along z, relative to the
    // given parent.
    EXPECT_EQ(first->transform().localPosition(), Vec3(0.f, 0.f, 5.f));

    first->transform().SetPosition(Vec3(7.f, 0.f, 0.f));
    EXPECT_EQ(Pool().Recycle(first, true), first);
    EXPECT_FALSE(first->activeSelf());
    // Recycling with true moves the object from its parent to the parking object, which is also
    // where Get puts an object when no parent is given.
    EXPECT_EQ(first->transform().parent(), Pool().GetTrans());
    EXPECT_EQ(Pool().IdleCount("Digit(Clone)"), 1u);

    GameObject* again = Pool().Get("Num/Digit");  // no parent: the parking object
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->name, "Digit(Clone)");
    EXPECT_EQ(again->transform().parent(), Pool().GetTrans());
    EXPECT_EQ(again->transform().position(), Vec3(7.f, 0.f, 0.f));  // world pose kept
    EXPECT_EQ(Pool().IdleCount("Digit(Clone)"), 0u);
    EXPECT_NE(Pool().Get("Num/Digit"), first);  // the set is empty again: a new copy
}

TEST_F(ObjectPoolTest, ResetPosZeroesTheLocalPose) {
    // Folder and name are passed apart here, and true asks for position and rotation to be zeroed,
    // where false left z at 5 in the test above.
    GameObject* digit = Pool().Get("Num", "Digit", &mParent->transform(), true);
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->name, "Digit(Clone)");
    EXPECT_EQ(digit->transform().localPosition(), Vec3(0.f));
    EXPECT_EQ(digit->transform().localEulerAngles(), Vec3(0.f));
}

TEST_F(ObjectPoolTest, PathsWithTheSameLastSegmentShareTemplateAndIdleSet) {
    GameObject* num = Pool().Get("Num/Digit");
    // Both paths reduce to Digit, so whichever is asked for first decides the template for both,
    // and an object recycled from one is handed out for the other. Templates that must stay apart
    // need different last segments.
    GameObject* particle = Pool().Get("Particle/Digit");
    // The second path reused the template loaded for the first.
    EXPECT_EQ(particle->tag, "Num");
    Pool().Recycle(num);
    EXPECT_EQ(Pool().Get("Particle/Digit"), num);
}

TEST_F(ObjectPoolTest, RecycleWithoutResetParentStaysUnderItsParent) {
    GameObject* digit = Pool().Get("Num/Digit", &mParent->transform(), false);
    // With false the object is filed as idle just the same but stays, inactive, below mParent
    // instead of moving to the parking object.
    Pool().Recycle(digit, false);
    EXPECT_FALSE(digit->activeSelf());
    EXPECT_EQ(digit->transform().parent(), &mParent->transform());
    EXPECT_EQ(Pool().IdleCount("Digit(Clone)"), 1u);
}

TEST_F(ObjectPoolTest, RecycledObjectLosesItsRoutines) {
    GameObject* digit = Pool().Get("Num/Digit");
    auto* spinner = digit->AddComponent<Spinner>();
    const engine::RoutineHandle spin = spinner->StartRoutine(spinner->Spin());
    mEngine.RunFrames(2, 0.02f);
    // StartRoutine runs the routine to its first co_await at once, which gives 1, and the two
    // frames add 2.
    EXPECT_EQ(spinner->ticks, 3);
    Pool().Recycle(digit);
    EXPECT_FALSE(engine::RoutineScheduler::Instance().IsRunning(spin));
    ASSERT_EQ(Pool().Get("Num/Digit"), digit);
    // The object is active again with its Spinner still attached, yet the routine must not resume,
    // so the count stays at 3.
    mEngine.RunFrames(2, 0.02f);
    EXPECT_EQ(spinner->ticks, 3);
}

TEST_F(ObjectPoolTest, MissingTemplateIsReportedOnceAndGivesNull) {
    LogCapture log;
    // Taken before the failing calls to show that they leave no stray object in the scene.
    const std::size_t objects = mEngine.scene().ObjectCount();
    EXPECT_EQ(Pool().Get("Num/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "ObjectPool: cannot load the template Num/Nothing"));
    const int errors = log.Count(LogType::Error);
    // A failed load is remembered by last segment too: this other folder and the repeat below
    // return null without another error.
    EXPECT_EQ(Pool().Get("Particle/Nothing"), nullptr);
    EXPECT_EQ(Pool().Get("Num/Nothing", &mParent->transform(), true), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), errors);
    EXPECT_EQ(mEngine.scene().ObjectCount(), objects);
}

TEST_F(ObjectPoolTest, RegisteredTemplateServesAnyPathEndingInItsName) {
    LogCapture log;
    // Registering before the first Get ties the name Digit to this template, so even the folder
    // Elsewhere is served from it.
    Pool().RegTemplate(engine::Resources::LoadTemplate("Particle/Digit"));
    EXPECT_TRUE(log.Contains(LogType::Info, "Digit"));
    EXPECT_EQ(Pool().Get("Elsewhere/Digit")->tag, "Particle");

    Pool().RegTemplate(engine::Resources::LoadTemplate("Num/Digit"));
    EXPECT_EQ(log.Count(LogType::Error), 1);  // the name is taken; the first stays
    EXPECT_EQ(Pool().Get("Num/Digit")->tag, "Particle");

    // Null gives a warning, while the taken name above gave an error.
    Pool().RegTemplate(nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(ObjectPoolTest, ClearForgetsIdleObjectsAndTemplatesWithoutDestroying) {
    GameObject* digit = Pool().Get("Num/Digit");
    // The Get above has already tied Digit to the Num template, so this registration does not
    // replace it. Only after Clear can the name go to Particle.
    Pool().RegTemplate(engine::Resources::LoadTemplate("Particle/Digit"));
    Pool().Recycle(digit);
    Pool().Clear();
    EXPECT_EQ(Pool().IdleCount("Digit(Clone)"), 0u);
    // Clear only drops the pool's own records; the object lives on in the scene.
    EXPECT_FALSE(digit->IsDestroyed());
    GameObject* fresh = Pool().Get("Particle/Digit");
    EXPECT_NE(fresh, digit);
    EXPECT_EQ(fresh->tag, "Particle");
}

// Recycling twice files an object once; one taken out and recycled again is filed anew even when
// another object now sits where it was.
TEST_F(ObjectPoolTest, RecycleFilesAnObjectOnce) {
    GameObject* a = Pool().Get("Num/Digit");
    GameObject* b = Pool().Get("Num/Digit");
    Pool().Recycle(a);
    Pool().Recycle(a);
    Pool().Recycle(b);
    EXPECT_EQ(Pool().IdleCount("Digit(Clone)"), 2u);
    GameObject* first = Pool().Get("Num/Digit");
    GameObject* second = Pool().Get("Num/Digit");
    EXPECT_NE(first, second);
    // Either order is accepted for this first pair; what matters is that both objects come out,
    // once each.
    EXPECT_TRUE((first == a && second == b) || (first == b && second == a));
    Pool().Recycle(second);
    Pool().Recycle(first);
    // second is already filed, so this call changes nothing. The idle order stays second, first,
    // and the last one filed comes out first. Had the repeat been filed anew, second would come
    // out before first.
    Pool().Recycle(second);
    EXPECT_EQ(Pool().IdleCount("Digit(Clone)"), 2u);
    EXPECT_EQ(Pool().Get("Num/Digit"), first);
    EXPECT_EQ(Pool().Get("Num/Digit"), second);
    EXPECT_EQ(Pool().IdleCount("Digit(Clone)"), 0u);
}

}  // namespace
