/*
 * Checks the scene helpers of UtilScene on small object trees hung under mRoot. Child builds the
 * trees, a test calls one helper on them, and the result is compared by object pointer, child
 * index or local transform value. The lookups are also tried with names that do not exist, where
 * they return null or -1.
 */
#include "framework/util/UtilScene.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace {

using Brisk::UtilScene;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// Has no behaviour of its own; the tests only compare which instance a helper returns.
class Marker : public engine::Component {};

class UtilSceneTest : public ::testing::Test {
protected:
    // Returns the new object, so calls can be nested to build a branch from the top down. The
    // parent must not be null.
    GameObject* Child(const char* name, GameObject* parent) {
        return GameObject::Create(name, &parent->transform());
    }

    // Must stay above mRoot: members are initialised in declaration order, so the engine exists
    // when the root object is created.
    engine::Engine mEngine;
    GameObject* mRoot = GameObject::Create("Root");
};

TEST_F(UtilSceneTest, AxisSettersChangeOneLocalValueAndKeepTheOthers) {
    Transform& t = Child("Moved", mRoot)->transform();
    // With the parent at 100, a setter that wrote world positions would turn x = 7 into a local
    // -93 and fail the check.
    mRoot->transform().SetLocalPosition(Vec3(100.f));  // local values only
    t.SetLocalPosition(Vec3(1.f, 2.f, 3.f));
    t.SetLocalEulerAngles(Vec3(10.f, 20.f, 30.f));
    UtilScene::SetPosX(t, 7.f);
    UtilScene::SetPosY(t, 8.f);
    EXPECT_EQ(t.localPosition(), Vec3(7.f, 8.f, 3.f));
    UtilScene::SetPosZ(t, 9.f);
    EXPECT_EQ(t.localPosition(), Vec3(7.f, 8.f, 9.f));

    struct Case {
        void (*set)(Transform&, float);
        Vec3 expected;
    };
    // The rows build on each other: the second expects the 45 that the first one set, so a setter
    // that resets another axis is caught.
    const Case cases[] = {{UtilScene::SetRotX, {45.f, 20.f, 30.f}},
                          {UtilScene::SetRotY, {45.f, 60.f, 30.f}},
                          {UtilScene::SetRotZ, {45.f, 60.f, 75.f}}};
    const float values[] = {45.f, 60.f, 75.f};
    for (int i = 0; i < 3; ++i) {
        cases[i].set(t, values[i]);
        const Vec3 e = t.localEulerAngles();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(e[axis], cases[i].expected[axis], 1e-3f) << i << axis;
    }
    UtilScene::SetScale(t, 2.5f);
    EXPECT_EQ(t.localScale(), Vec3(2.5f));
}

// The second call must return the existing instance, also when it starts from the Transform. The
// count of one rules out an extra component that the pointer checks would miss.
TEST_F(UtilSceneTest, AddMissingComponentAddsOnlyOnce) {
    Marker* added = UtilScene::AddMissingComponent<Marker>(mRoot);
    EXPECT_EQ(UtilScene::AddMissingComponent<Marker>(mRoot), added);
    EXPECT_EQ(UtilScene::AddMissingComponent<Marker>(&mRoot->transform()), added);
    EXPECT_EQ(mRoot->GetComponents<Marker>().size(), 1u);
}

// The path is relative to the given transform, with names separated by slashes. An object without
// the component and a path that leads nowhere both give null.
TEST_F(UtilSceneTest, GetChildControlFollowsAPath) {
    GameObject* title = Child("Title", Child("Panel", mRoot));
    Marker* marker = title->AddComponent<Marker>();
    EXPECT_EQ(UtilScene::GetChildControl<Marker>(mRoot->transform(), "Panel/Title"), marker);
    EXPECT_EQ(UtilScene::GetChildControl<Marker>(mRoot->transform(), "Panel"), nullptr);
    EXPECT_EQ(UtilScene::GetChildControl<Marker>(mRoot->transform(), "Panel/Nothing"), nullptr);
}

// The int is duplicated, but both records hold the same shared object, so writing 6 through the
// copy shows in the original. Its const covers the pointer, not the value behind it.
TEST_F(UtilSceneTest, MemberwiseCopyIsShallow) {
    struct Record {
        int id;
        std::shared_ptr<int> shared;
    };
    const Record original{3, std::make_shared<int>(5)};
    Record copy = UtilScene::MemberwiseCopy(original);
    copy.id = 4;
    *copy.shared = 6;
    EXPECT_EQ(original.id, 3);
    EXPECT_EQ(*original.shared, 6);
}

// No frame runs between the call and the checks, so the children must be detached and marked at
// once. The grandchild goes with its parent, while the object itself stays.
TEST_F(UtilSceneTest, ClearChildrenDestroysEveryChild) {
    GameObject* kept = Child("Kept", mRoot);
    GameObject* a = Child("A", kept);
    GameObject* b = Child("B", kept);
    GameObject* grandchild = Child("C", b);
    UtilScene::ClearChildren(kept->transform());
    EXPECT_EQ(kept->transform().childCount(), 0);
    for (GameObject* gone : {a, b, grandchild})
        EXPECT_TRUE(gone->IsDestroyed()) << gone->name;
    EXPECT_FALSE(kept->IsDestroyed());
}

// Root holds First, Second and a Target at index 2; another Target sits under First and Inner.
// ChildIndex looks at direct children only, while FindRecurse goes down the branches and does not
// match the transform it starts from.
TEST_F(UtilSceneTest, ChildIndexAndFindRecurse) {
    GameObject* first = Child("First", mRoot);
    Child("Second", mRoot);
    GameObject* deep = Child("Target", Child("Inner", first));
    Child("Target", mRoot);  // shallower, but in a later branch
    EXPECT_EQ(UtilScene::ChildIndex(mRoot->transform(), "Second"), 1);
    EXPECT_EQ(UtilScene::ChildIndex(mRoot->transform(), "Target"), 2);
    EXPECT_EQ(UtilScene::ChildIndex(mRoot->transform(), "Inner"), -1);  // not a direct child
    // Depth-first: the first branch is searched to the bottom before the next sibling.
    EXPECT_EQ(UtilScene::FindRecurse(mRoot->transform(), "Target"), &deep->transform());
    EXPECT_EQ(UtilScene::FindRecurse(mRoot->transform(), "Root"), nullptr);
    EXPECT_EQ(UtilScene::FindRecurse(mRoot->transform(), "Nothing"), nullptr);
}

// Other is a separate root and must keep layer 0, which shows that the walk stays inside the given
// tree.
TEST_F(UtilSceneTest, SetLayerRecursivelyReachesEveryDescendant) {
    GameObject* child = Child("Child", mRoot);
    GameObject* grandchild = Child("Grandchild", child);
    GameObject* other = GameObject::Create("Other");
    UtilScene::SetLayerRecursively(*mRoot, 5);
    for (GameObject* go : {mRoot, child, grandchild})
        EXPECT_EQ(go->layer, 5) << go->name;
    EXPECT_EQ(other->layer, 0);
}

}  // namespace
