// The triangle labels of the debug overlay: counts follow the meshes on every pass, and objects
// that went away take their labels with them.
#include <gtest/gtest.h>

#include "debug/DebugMgr.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace Brisk {
namespace {

// Works on the DebugMgr singleton with a small scene of its own. The labels are read directly from
// mLabels, which CountTriangles brings in line with the scene each time it runs.
class TriangleLabelsTest : public ::testing::Test {
protected:
    // The instance is dropped first, so that a test starts without labels from an earlier one.
    void SetUp() override {
        DebugMgr::ResetInstance();
        DebugMgr::SetDebug(true);
    }
    void TearDown() override {
        DebugMgr::ResetInstance();
        DebugMgr::SetDebug(false);
    }
    // The object belongs to the scene, and the returned pointer is good only until that object is
    // destroyed.
    engine::MeshRenderer* AddMesh(const char* name, engine::MeshKind kind) {
        auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(kind);
        return renderer;
    }
    std::string LabelOf(engine::MeshRenderer* renderer) {
        auto it = DebugMgr::Instance()->mLabels.find(&renderer->gameObject());
        return it == DebugMgr::Instance()->mLabels.end() ? "<none>" : it->second->text;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so DebugMgr is reset
    // while the scene still exists.
    engine::Engine engine;
};

TEST_F(TriangleLabelsTest, LabelsFollowTheMeshesAndLeaveWithTheirObjects) {
    DebugMgr& debug = *DebugMgr::Instance();
    engine::MeshRenderer* box = AddMesh("Box", engine::MeshKind::Box);
    engine::MeshRenderer* sphere = AddMesh("Sphere", engine::MeshKind::Sphere);
    debug.CountTriangles();
    ASSERT_EQ(debug.mLabels.size(), 2u);
    EXPECT_EQ(LabelOf(box), std::to_string(box->TriangleCount()));
    EXPECT_EQ(LabelOf(sphere), std::to_string(sphere->TriangleCount()));

    // The object keeps its label and only the text changes: the box now has a sphere's mesh and
    // must show the sphere's count.
    box->SetMesh(engine::MeshKind::Sphere);
    debug.CountTriangles();
    EXPECT_EQ(LabelOf(box), std::to_string(sphere->TriangleCount())) << "the count is refreshed each pass";

    // Destruction is completed by the next frame, so one is run before counting again. The sphere
    // pointer is not used after this.
    engine::GameObject::Destroy(&sphere->gameObject());
    engine.RunFrame(0.016f);
    debug.CountTriangles();
    EXPECT_EQ(debug.mLabels.size(), 1u) << "a destroyed object keeps no label";
    EXPECT_EQ(LabelOf(box), std::to_string(box->TriangleCount()));
}

TEST_F(TriangleLabelsTest, TheOverlayStartsOnlyInADevelopmentRunAndClearsWhenSwitchedOff) {
    AddMesh("Box", engine::MeshKind::Box);
    // Outside a development run the request to show the labels is refused: the flag stays off and
    // no label is made, although a mesh is there to count.
    DebugMgr::SetDebug(false);
    DebugMgr::Instance()->SetShowTriangleNum(true);
    EXPECT_FALSE(DebugMgr::Instance()->IsShowTriangleNum());
    EXPECT_TRUE(DebugMgr::Instance()->mLabels.empty());

    DebugMgr::SetDebug(true);
    DebugMgr::Instance()->SetShowTriangleNum(true);
    EXPECT_TRUE(DebugMgr::Instance()->IsShowTriangleNum());
    EXPECT_EQ(DebugMgr::Instance()->mLabels.size(), 1u) << "the first pass runs at once";
    // Switching off removes the labels at once, with no further pass or frame needed.
    DebugMgr::Instance()->SetShowTriangleNum(false);
    EXPECT_TRUE(DebugMgr::Instance()->mLabels.empty());
}

}  // namespace
}  // namespace Brisk
