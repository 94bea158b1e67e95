/*
 * Checks a component base that keeps one instance for a type. Instance() returns the remembered
 * component, else finds one in the scene, else creates an object named after the type. A component
 * added while none is remembered becomes the instance in Awake, and a further copy destroys its
 * object. InitSingleton runs each time a component becomes the instance, which Counter counts.
 */
#include "framework/singleton/TzSceneSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;

class Counter : public Brisk::TzSceneSingleton<Counter> {
public:
    void InitSingleton() override { ++sInits; }
    // Static so that the count spans several instances; the fixture must therefore zero it before
    // each test.
    static inline int sInits = 0;
};

class TzSceneSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { Counter::sInits = 0; }
    engine::Engine mEngine;
};

TEST_F(TzSceneSingletonTest, CreatesAnObjectNamedAfterTheTypeOnFirstAccess) {
    Counter* first = Counter::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "Counter");
    EXPECT_EQ(mEngine.scene().FindRoot("Counter"), &first->gameObject());
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(Counter::sInits, 1);
    // The first access added one object and the second access none.
    EXPECT_EQ(mEngine.scene().ObjectCount(), 1u);
}

TEST_F(TzSceneSingletonTest, AdoptsAnExistingComponentEvenInactive) {
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    // Created with the object inactive: Awake already adopted it.
    Counter* placed = holder->AddComponent<Counter>();
    EXPECT_EQ(Counter::sInits, 1);
    EXPECT_EQ(Counter::Instance(), placed);
    EXPECT_EQ(Counter::sInits, 1);
    // Holder is still the only object, so Instance() made none of its own.
    EXPECT_EQ(mEngine.scene().ObjectCount(), 1u);
}

TEST_F(TzSceneSingletonTest, FindsAComponentPlacedWhileNoneWasRemembered) {
    GameObject* holder = GameObject::Create("Holder");
    Counter* placed = holder->AddComponent<Counter>();
    // Makes the base forget the component while it stays in the scene, so Instance() has to search
    // for it.
    Counter::ResetInstance();
    EXPECT_EQ(Counter::Instance(), placed);
    EXPECT_EQ(Counter::sInits, 2);  // once per time it became the instance
}

TEST_F(TzSceneSingletonTest, SecondCopyDestroysItselfWithAWarning) {
    Counter* first = Counter::Instance();
    LogCapture log;
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Counter>();
    // The whole object is marked as destroyed, and already by the time AddComponent returns.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(first->gameObject().IsDestroyed());
    EXPECT_EQ(Counter::Instance(), first);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, LogType::Warning);
    // Compared letter for letter, so a change to the log message must be made here too.
    EXPECT_EQ(log.Lines()[0].text, "has instance destory typename:Counter, name:Second");
    EXPECT_EQ(Counter::sInits, 1);
}

TEST_F(TzSceneSingletonTest, DestroyingTheInstanceLetsANewOneBeCreated) {
    Counter* first = Counter::Instance();
    GameObject::Destroy(&first->gameObject());
    // Lets the destruction go through before Instance() is asked again; the replacement then
    // brings the second init.
    mEngine.RunFrame(0.02f);
    Counter* second = Counter::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_EQ(Counter::sInits, 2);
}

}  // namespace
