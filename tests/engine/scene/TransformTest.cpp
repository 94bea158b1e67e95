/*
 * Checks that local and world values of a transform agree through chains of parents, and that the
 * version counters show the changes cached readers depend on. The tests build small trees, edit
 * them and read the result at once; no frame is run, so a pose must be right as soon as a setter
 * returns. The larger tests are tables of edits. In the two pose tables the edits run one after
 * another on the same objects, so moving or dropping one changes what later ones start from; the
 * children table makes new objects for each edit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Compares each axis by itself, so a failure names the axis. The reported line is the one in here,
// which is why the table tests add a SCOPED_TRACE.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// GoogleTest builds a new fixture object for each test, so each one gets its own engine and starts
// without the objects of the others.
class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    // Without a parent the new object is a root. The reference points at something the scene
    // keeps, so it must not be used after the object is destroyed.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

struct EulerCase {
    Vec3 euler;
    Vec3 forward;  // where +Z ends up
};

TEST_F(TransformTest, EulerAnglesFollowTheWorldConvention) {
    // Y up, +Z forward, +X right; +90 about Y turns forward to the right, +90 about X looks down.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}},   {{0, 90, 0}, {1, 0, 0}}, {{0, 180, 0}, {0, 0, -1}},
        {{90, 0, 0}, {0, -1, 0}}, {{0, 0, 90}, {0, 0, 1}}, {{-90, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        Transform& t = Make("t");
        t.SetLocalEulerAngles(c.euler);
        ExpectNear(t.forward(), c.forward);
    }
    // A turn about Z leaves forward where it was, as the {0, 0, 90} case shows, so roll is checked
    // on the right axis: +90 takes +X to +Y.
    Transform& t = Make("roll");
    t.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(t.right(), {0, 1, 0});
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {80, 200, 350}, {0, 400, 0}, {45, 0, 0}};
    for (const Vec3& e : cases) {
        Quat q = math::FromEuler(e);
        Vec3 back = math::ToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
        }
        // Rotations are compared, not angles, since many triples give the same rotation: 400 about
        // Y may come back as 40. Those two quaternions are each other's negative, with a dot
        // product of -1, hence the abs.
        Quat again = math::FromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(q, again)), 1.f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform& parent = Make("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2.f));
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    // The parent's scale makes (0, 0, 1) into (0, 0, 2), its turn makes that (2, 0, 0), and its
    // position adds 10 to give 12.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
    child.SetPosition({10, 5, 0});
    // The same steps backwards: less the parent's position it is (0, 5, 0), the turn about Y
    // leaves that alone, and halving gives 2.5.
    ExpectNear(child.localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalValuesOnRequest) {
    Transform& a = Make("a");
    a.SetLocalPosition({5, 0, 0});
    a.SetLocalEulerAngles({0, 90, 0});
    Transform& keep = Make("keep");
    keep.SetLocalPosition({1, 2, 3});
    // Keeping the world pose means new local values: they must cancel the parent's offset and
    // quarter turn, so forward stays +Z.
    keep.SetParent(&a, true);
    ExpectNear(keep.position(), {1, 2, 3});
    ExpectNear(keep.forward(), {0, 0, 1});

    Transform& local = Make("local");
    local.SetLocalPosition({0, 0, 1});
    local.SetParent(&a, false);
    ExpectNear(local.localPosition(), {0, 0, 1});
    // Here the local values stay and the world pose moves: (0, 0, 1) turned by 90 about Y is (1,
    // 0, 0), plus the parent's 5 makes 6.
    ExpectNear(local.position(), {6, 0, 0});
}

// One edit with the leaf's pose after it and all the edits before it. The change is a plain
// function pointer that gets its objects as arguments, so one table serves a new tree in each
// pass.
struct PoseStep {
    const char* what;
    void (*change)(Transform& top, Transform& mid, Transform& other);
    Vec3 position, forward;
    float scale;
};

// Each step changes something above a grandchild whose world pose was already read; the pose read
// afterwards must follow the change. Position, rotation and scale are cached separately, so each
// pass reads only one of them before the changes: a change must drop the others too.
TEST_F(TransformTest, WorldPoseFollowsEveryChangeAbove) {
    const PoseStep steps[] = {
        {"move top",
         [](Transform& t, Transform&, Transform&) {
             t.SetLocalPosition({1, 0, 0});
         },
         {1, 0, 1},
         {0, 0, 1},
         1},
        {"turn top",
         [](Transform& t, Transform&, Transform&) {
             // The leaf's offset (0, 0, 1) now points along +X, so it lands at 1 + 1 = 2. Scaling
             // mid by 3 next stretches that offset, giving 1 + 3 = 4.
             t.SetLocalEulerAngles({0, 90, 0});
         },
         {2, 0, 0},
         {1, 0, 0},
         1},
        {"scale mid",
         [](Transform&, Transform& m, Transform&) { m.SetLocalScale(Vec3(3.f)); },
         {4, 0, 0},
         {1, 0, 0},
         3},
        {"world-move mid",
         [](Transform&, Transform& m, Transform&) {
             // Under the turned top this becomes the local position (0, 5, -1). The reparenting
             // step keeps that value, so under the unmoved new parent the leaf is at -1 + 3 = 2 on
             // Z.
             m.SetPosition({0, 5, 0});
         },
         {3, 5, 0},
         {1, 0, 0},
         3},
        {"reparent mid keeping locals",
         [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); },
         {0, 5, 2},
         {0, 0, 1},
         3},
        {"move new parent",
         [](Transform&, Transform&, Transform& o) {
             // This reaches the leaf only because mid hangs under this object by now. Unparenting
             // mid next takes the -3 away again, so Z returns from -1 to 2.
             o.SetLocalPosition({0, 0, -3});
         },
         {0, 5, -1},
         {0, 0, 1},
         3},
        {"unparent mid keeping locals",
         [](Transform&, Transform& m, Transform&) { m.SetParent(nullptr, false); },
         {0, 5, 2},
         {0, 0, 1},
         3},
    };
    // The loop compares pointers with the elements of this array, not text, so fill must come from
    // this same array.
    const char* fills[] = {"position", "rotation", "scale"};
    // Each pass needs a new tree, because the steps leave the old one with mid turned into a
    // scaled root.
    for (const char* fill : fills) {
        SCOPED_TRACE(fill);
        Transform& top = Make("top");
        Transform& mid = Make("mid", &top);
        Transform& leaf = Make("leaf", &mid);
        Transform& other = Make("other");
        leaf.SetLocalPosition({0, 0, 1});
        for (const PoseStep& step : steps) {
            // Fills the one cached part that the change must drop.
            if (fill == fills[0]) (void)leaf.position();
            if (fill == fills[1]) (void)leaf.rotation();
            if (fill == fills[2]) (void)leaf.lossyScale();
            step.change(top, mid, other);
            SCOPED_TRACE(step.what);
            ExpectNear(leaf.position(), step.position);
            ExpectNear(leaf.forward(), step.forward);
            ExpectNear(leaf.lossyScale(), Vec3(step.scale));
            // The leaf's own world position must map back to its origin, which tests the inverse
            // against the same changes.
            ExpectNear(leaf.InverseTransformPoint(step.position), {0, 0, 0});
        }
    }
}

// A reader keeps a pose with (poseVersion, HierarchyVersion) and trusts it while both stay: any
// change here or above must show, however the pose was read in between (a plain position() read
// leaves this object's own cache unfilled).
TEST_F(TransformTest, PoseVersionShowsEveryChangeHereOrAbove) {
    Transform& top = Make("top");
    Transform& leaf = Make("leaf", &top);
    Transform& other = Make("other");
    // Both numbers are needed: the first belongs to the leaf, the second is one static count for
    // the hierarchy. A change may show in either, so they are compared as a pair.
    const auto version = [&leaf] {
        return std::make_pair(leaf.poseVersion(), Transform::HierarchyVersion());
    };
    // Each edit must really change something after those before it, or the check for a new version
    // would be wrong to expect one. Moving the new parent counts only once the leaf is under it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"move top",
         [&] {
             top.SetLocalPosition({1, 0, 0});
         }},
        {"move top again",
         [&] {
             top.SetPosition({2, 0, 0});
         }},
        {"turn top",
         [&] {
             top.SetLocalEulerAngles({0, 90, 0});
         }},
        {"move leaf",
         [&] {
             leaf.SetPosition({0, 1, 0});
         }},
        {"move leaf again",
         [&] {
             leaf.SetLocalPosition({0, 2, 0});
         }},
        {"scale leaf", [&] { leaf.SetLocalScale(Vec3(2.f)); }},
        {"reparent leaf", [&] { leaf.SetParent(&other, false); }},
        {"move new parent",
         [&] {
             other.SetLocalPosition({0, 0, 5});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        (void)leaf.position();
        const auto before = version();
        (void)leaf.position();
        EXPECT_EQ(version(), before) << "reading changes nothing";
        change();
        EXPECT_NE(version(), before);
    }
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    // Must exist before the refused call, whose one error it counts. Had the call gone through, a
    // and b would be each other's parent and a walk upwards would have no end.
    LogCapture log;
    EXPECT_FALSE(a.SetParent(&b));
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
    Transform& root = Make("Root");
    Transform& bg = Make("BG", &root);
    Transform& one = Make("one", &root);
    Transform& yes = Make("btnYes", &bg);
    // The path holds names below the object it is called on, parted by slashes; the object's own
    // name is not in it.
    EXPECT_EQ(root.Find("BG/btnYes"), &yes);
    EXPECT_EQ(root.Find("BG/missing"), nullptr);
    EXPECT_EQ(root.Find("one"), &one);
    one.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &one);
    EXPECT_EQ(bg.GetSiblingIndex(), 1);
    bg.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &bg);
    // An index past the end is cut to the last place, which is 1 with two children.
    one.SetSiblingIndex(99);
    EXPECT_EQ(one.GetSiblingIndex(), 1);
}

struct ChildEdit {
    const char* name;
    bool bumps;  // whether the parent's children version must change
    void (*edit)(Transform& parent, Transform& child, Transform& other);
};

// What is built from a parent's children (a path's points) rebuilds on this version alone: every
// edit that can change the points or their order must bump it.
TEST_F(TransformTest, ChildrenVersionFollowsEveryEditOfTheChildren) {
    const ChildEdit edits[] = {
        {"local position", true,
         [](Transform&, Transform& c, Transform&) {
             c.SetLocalPosition({1, 2, 3});
         }},
        {"world position", true,
         [](Transform&, Transform& c, Transform&) {
             c.SetPosition({4, 0, 0});
         }},
        {"translate", true,
         [](Transform&, Transform& c, Transform&) {
             c.Translate({0, 1, 0});
         }},
        {"sibling index", true, [](Transform&, Transform& c, Transform&) { c.SetSiblingIndex(1); }},
        {"last sibling", true, [](Transform&, Transform& c, Transform&) { c.SetAsLastSibling(); }},
        {"moved away", true, [](Transform&, Transform& c, Transform& o) { c.SetParent(&o); }},
        {"moved in", true, [](Transform& p, Transform&, Transform& o) { o.SetParent(&p); }},
        {"destroyed", true,
         [](Transform&, Transform& c, Transform&) { GameObject::Destroy(&c.gameObject()); }},
        {"child turned", false,
         [](Transform&, Transform& c, Transform&) {
             // The points are positions only, and a child turning in place moves none of them.
             c.SetLocalEulerAngles({0, 30, 0});
         }},
        {"parent moved", false,
         [](Transform& p, Transform&, Transform&) {
             // Moving the parent leaves the local positions and the order of its children as they
             // were, so nothing has to be rebuilt.
             p.SetLocalPosition({9, 9, 9});
         }},
    };
    for (const ChildEdit& e : edits) {
        SCOPED_TRACE(e.name);
        Transform& parent = Make("Parent");
        Transform& child = Make("Child", &parent);
        // Gives the child a place to move to: as an only child it would stay at index 0 and the
        // two sibling edits would change nothing.
        Make("Sibling", &parent);
        Transform& other = Make("Other");
        // Read after the tree is built, so that adding the children is not taken for the edit's
        // effect.
        const std::uint64_t before = parent.childrenVersion();
        e.edit(parent, child, other);
        // Checked both ways: a missing bump would leave stale points, a needless one would cause
        // rebuilds for nothing. By how much the version grows does not matter.
        EXPECT_EQ(parent.childrenVersion() != before, e.bumps);
    }
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
    Transform& t = Make("t");
    t.SetPosition({1, 0, 0});
    // A quarter turn about Y takes +X to -Z and +Z to +X, so the object both travels around the
    // point and turns by the same angle.
    t.RotateAround({0, 0, 0}, math::kUp, 90.f);
    ExpectNear(t.position(), {0, 0, -1});
    ExpectNear(t.forward(), {1, 0, 0});
    t.Rotate(math::kUp, -90.f);
    ExpectNear(t.forward(), {0, 0, 1});
}

}  // namespace
}  // namespace engine
