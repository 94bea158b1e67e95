/*
 * Builds game objects from small JSON templates and checks what the render components make of
 * their fields: mesh, material, baked size, tube shape, background and trail. Tests go through
 * Make, which parses the JSON and instantiates the result, and then read the components of the
 * returned object. SetUp registers the component types first, since templates name them by string.
 * The two tube tests also run one frame before looking at the mesh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/path/Spline.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine::test {
namespace {

class RenderTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderComponents();
        ComponentRegistry::Register<Spline>("Spline");
    }
    // A parse failure is reported with the parser's message and gives null, so callers assert on
    // the result before using it. The parsed template stays in mTemplate, because Instantiate is
    // handed a pointer to it; the next call replaces it.
    GameObject* Make(const std::string& json) {
        std::string error;
        mTemplate = ParseTemplate(json, "Look", error);
        EXPECT_TRUE(mTemplate) << error;
        return mTemplate ? Instantiate(&*mTemplate) : nullptr;
    }
    // The fields are pasted in after the type and a comma, so they must be at least one JSON
    // member with no trailing comma: "mesh": "Tube" becomes {"type": "MeshRenderer", "mesh":
    // "Tube"}.
    MeshRenderer* MakeRenderer(const std::string& fields) {
        GameObject* go =
            Make(R"({"name": "Look", "components": [{"type": "MeshRenderer", )" + fields + "}]}");
        return go ? go->GetComponent<MeshRenderer>() : nullptr;
    }

    Engine mEngine;
    std::optional<Template> mTemplate;
};

// Highest coordinate of the mesh along each axis.
Vec3 Extent(const Mesh& mesh) {
    // Starts far below the coordinates used here; a mesh without vertices would return -1e9 on
    // each axis.
    Vec3 top(-1e9f);
    for (const MeshVertex& v : mesh.vertices)
        top = glm::max(top, v.position);
    return top;
}

TEST_F(RenderTemplateTest, MeshKindColourAndSwitchesComeFromFields) {
    struct Case {
        const char* fields;
        MeshKind kind;
        glm::vec4 color;
        std::uint32_t flags;
    };
    // Rows that leave a field out pin its default: Box for the mesh, opaque white for the colour,
    // no flags. A colour of three numbers gets alpha 1.
    const Case cases[] = {
        {R"("mesh": "Sphere", "color": "#FF0000")", MeshKind::Sphere, {1, 0, 0, 1}, 0},
        {R"("mesh": "Cylinder", "color": [0, 1, 0, 0.5], "transparent": true)",
         MeshKind::Cylinder,
         {0, 1, 0, 0.5f},
         Material::kTransparent},
        {R"("mesh": "Capsule", "unlit": true, "flat": true)",
         MeshKind::Capsule,
         {1, 1, 1, 1},
         Material::kUnlit | Material::kFlat},
        {R"("mesh": "Quad", "doubleSided": true)", MeshKind::Quad, {1, 1, 1, 1}, Material::kDoubleSided},
        {R"("color": [0, 0, 1])", MeshKind::Box, {0, 0, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        MeshRenderer* r = MakeRenderer(c.fields);
        ASSERT_NE(r, nullptr);
        // Compares pointers, so an equal copy of the built-in mesh would fail.
        EXPECT_EQ(r->mesh.get(), Mesh::BuiltIn(c.kind).get());
        EXPECT_EQ(r->material.color, c.color);
        EXPECT_EQ(r->material.flags, c.flags);
    }
}

TEST_F(RenderTemplateTest, UnknownMeshKeepsTheBoxAndSaysSo) {
    // Capturing starts before the object is made, so messages logged while it is instantiated are
    // caught.
    LogCapture log;
    MeshRenderer* r = MakeRenderer(R"("mesh": "Teapot")");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh.get(), Mesh::BuiltIn(MeshKind::Box).get());
    EXPECT_TRUE(log.Contains(LogType::Error, "Teapot"));
}

TEST_F(RenderTemplateTest, SizeIsBakedIntoOneSharedMeshAndLeavesTheTransformAlone) {
    MeshRenderer* a = MakeRenderer(R"("mesh": "Box", "size": [2, 0.5, 1])");
    MeshRenderer* b = MakeRenderer(R"("mesh": "Box", "size": [2, 0.5, 1])");
    MeshRenderer* other = MakeRenderer(R"("mesh": "Box", "size": [1, 1, 3])");
    ASSERT_TRUE(a && b && other);
    EXPECT_EQ(a->mesh.get(), b->mesh.get());
    EXPECT_NE(a->mesh.get(), other->mesh.get());
    EXPECT_NE(a->mesh.get(), Mesh::BuiltIn(MeshKind::Box).get());
    const Vec3 extent = Extent(*a->mesh);
    // The box is centred on its origin, so its highest corner is half the size: (2, 0.5, 1) gives
    // (1, 0.25, 0.5).
    EXPECT_NEAR(extent.x, 1.f, 1e-5f);
    EXPECT_NEAR(extent.y, 0.25f, 1e-5f);
    EXPECT_NEAR(extent.z, 0.5f, 1e-5f);
    EXPECT_EQ(a->transform().localScale(), Vec3(1.f));
    // Uneven scaling changes the length of slanted normals, so baking must leave them at unit
    // length.
    for (const MeshVertex& v : a->mesh->vertices)
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-5f);
}

TEST_F(RenderTemplateTest, TubeFollowsTheSplineOfItsObjectOnceStarted) {
    // The children are the points of the path, from the origin to x = 4.
    GameObject* go = Make(R"({"name": "Path", "components": [{"type": "Spline"},
        {"type": "MeshRenderer", "mesh": "Tube", "radius": 0.3}],
        "children": [{"name": "P0"}, {"name": "P1", "transform": {"position": [4, 0, 0]}}]})");
    ASSERT_NE(go, nullptr);
    mEngine.RunFrames(1, 1.f / 60.f);
    const MeshRenderer* r = go->GetComponent<MeshRenderer>();
    ASSERT_FALSE(r->mesh->indices.empty());
    EXPECT_EQ(r->mesh->kind(), MeshKind::Custom);
    const Vec3 extent = Extent(*r->mesh);
    // The path's far end sets the highest x, 4, and the tube's radius sets the highest y, 0.3.
    EXPECT_NEAR(extent.x, 4.f, 1e-3f);
    EXPECT_NEAR(extent.y, 0.3f, 1e-3f);
}

TEST_F(RenderTemplateTest, TubeWithoutSplineKeepsItsMeshAndSaysSo) {
    LogCapture log;
    MeshRenderer* r = MakeRenderer(R"("mesh": "Tube")");
    ASSERT_NE(r, nullptr);
    mEngine.RunFrames(1, 1.f / 60.f);
    EXPECT_EQ(r->mesh.get(), Mesh::BuiltIn(MeshKind::Box).get());
    EXPECT_TRUE(log.Contains(LogType::Error, "needs a Spline"));
}

TEST_F(RenderTemplateTest, BackgroundAndTrailReadTheirFields) {
    GameObject* go = Make(R"({"name": "Cam", "components": [
        {"type": "CameraBackground", "top": "#0000FF", "bottom": [1, 1, 0]},
        {"type": "TrailRenderer", "time": 1.5, "startWidth": 0.4, "endColor": [1, 0, 0, 0]}]})");
    ASSERT_NE(go, nullptr);
    const auto* background = go->GetComponent<CameraBackground>();
    const auto* trail = go->GetComponent<TrailRenderer>();
    ASSERT_TRUE(background && trail);
    EXPECT_EQ(background->top, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(background->bottom, glm::vec4(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(trail->time, 1.5f);
    EXPECT_FLOAT_EQ(trail->startWidth, 0.4f);
    // The template leaves endWidth out, so this checks its default.
    EXPECT_FLOAT_EQ(trail->endWidth, 0.f);
    EXPECT_EQ(trail->endColor, glm::vec4(1, 0, 0, 0));
}

}  // namespace
}  // namespace engine::test
