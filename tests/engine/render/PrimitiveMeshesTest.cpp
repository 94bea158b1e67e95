#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/path/Spline.h"
#include "engine/render/Mesh.h"
#include "engine/render/PathMesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Every triangle must wind counter-clockwise about the outward normal (the renderer culls by it)
// and every index must point at a vertex with a unit normal.
void ExpectWellFormed(const Mesh& mesh, const std::string& what) {
    ASSERT_FALSE(mesh.indices.empty()) << what;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << what;
    for (std::uint32_t i : mesh.indices)
        ASSERT_LT(i, mesh.vertices.size()) << what;
    for (const MeshVertex& v : mesh.vertices)
        ASSERT_NEAR(glm::length(v.normal), 1.f, 1e-3f) << what;
    int inward = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[t]];
        const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 1e-7f) << what << ": degenerate triangle " << t / 3;
        inward += glm::dot(face, a.normal + b.normal + c.normal) <= 0.f;
    }
    EXPECT_EQ(inward, 0) << what << ": triangles wound against their normals";
}

struct PrimitiveCase {
    MeshKind kind;
    Vec3 halfExtents;
};

TEST(PrimitiveMeshesTest, BuiltInShapesHaveTheirSizesAndFaceOutwards) {
    const PrimitiveCase cases[] = {{MeshKind::Sphere, Vec3(0.5f)},
                                   {MeshKind::Box, Vec3(0.5f)},
                                   {MeshKind::Cylinder, {0.5f, 1.f, 0.5f}},
                                   {MeshKind::Capsule, {0.5f, 1.f, 0.5f}},
                                   {MeshKind::Quad, {0.5f, 0.5f, 0.f}}};
    for (const PrimitiveCase& c : cases) {
        const auto mesh = Mesh::BuiltIn(c.kind);
        const std::string what = "kind " + std::to_string(static_cast<int>(c.kind));
        EXPECT_EQ(mesh->kind(), c.kind) << what;
        ExpectWellFormed(*mesh, what);
        const MeshBounds b = mesh->Bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.max[axis], c.halfExtents[axis], 1e-3f) << what << " axis " << axis;
            EXPECT_NEAR(b.min[axis], -c.halfExtents[axis], 1e-3f) << what << " axis " << axis;
        }
    }
    // The quad is seen by a camera looking along +Z.
    for (const MeshVertex& v : Mesh::BuiltIn(MeshKind::Quad)->vertices)
        EXPECT_EQ(v.normal, Vec3(0, 0, -1));
}

// A closed surface: the area vectors of its triangles add up to nothing.
Vec3 AreaSum(const Mesh& mesh) {
    Vec3 sum(0.f);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.vertices[mesh.indices[t]].position;
        sum += glm::cross(mesh.vertices[mesh.indices[t + 1]].position - a,
                          mesh.vertices[mesh.indices[t + 2]].position - a);
    }
    return sum * 0.5f;
}

TEST(PrimitiveMeshesTest, BevelBoxIsAClosedBoxOfItsSizeWithItsEdgesCut) {
    struct Case {
        Vec3 size;
        float bevel;
        int facets;  // distinct normals: 6 faces, 12 edge cuts, 8 corners
    };
    for (const Case& c : {Case{{1.2f, 0.3f, 1.f}, 0.08f, 26}, Case{{1.f, 1.f, 1.f}, 5.f, 26},
                          Case{{2.f, 0.5f, 0.5f}, 0.f, 6}}) {
        const std::string what = "bevel " + std::to_string(c.bevel);
        const Mesh mesh = primitives::BevelBox(c.size, c.bevel);
        ExpectWellFormed(mesh, what);
        const MeshBounds b = mesh.Bounds();
        EXPECT_LT(glm::length(b.max - c.size * 0.5f), 1e-5f) << what;
        EXPECT_LT(glm::length(b.min + c.size * 0.5f), 1e-5f) << what;
        EXPECT_LT(glm::length(AreaSum(mesh)), 1e-4f) << what << ": not closed";
        std::vector<Vec3> normals;
        for (const MeshVertex& v : mesh.vertices)
            if (std::none_of(normals.begin(), normals.end(),
                             [&](const Vec3& n) { return glm::length(n - v.normal) < 1e-4f; }))
                normals.push_back(v.normal);
        EXPECT_EQ(static_cast<int>(normals.size()), c.facets) << what;
    }
    // The cut along the top of the front face shows a thin strip turned up towards the light.
    const Mesh board = primitives::BevelBox({1.2f, 0.3f, 1.f}, 0.08f);
    const Vec3 upFront = glm::normalize(Vec3(0.f, 1.f, -1.f));
    float lowest = 1.f;
    for (const MeshVertex& v : board.vertices)
        if (glm::length(v.normal - upFront) < 1e-4f) lowest = std::min(lowest, v.position.y);
    EXPECT_NEAR(lowest, 0.15f - 0.08f, 1e-5f);
}

TEST(PrimitiveMeshesTest, CopiesAreNewMeshesForTheCaches) {
    const Mesh original = primitives::Box();
    const Mesh copy = original;
    EXPECT_NE(copy.id(), original.id());
    EXPECT_EQ(copy.vertices.size(), original.vertices.size());
    Mesh edited = primitives::Quad();
    const auto before = edited.version();
    edited.MarkChanged();
    EXPECT_GT(edited.version(), before);
}

class PathMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine = std::make_unique<Engine>();
        GameObject* go = GameObject::Create("Path");
        go->transform().SetPosition({5, 1, 2});  // the mesh is local: this must not show in it
        spline = go->AddComponent<Spline>();
        // Bends gentle enough that no ring of the tests' radii folds over the next.
        spline->SetPoints({{0, 0, 0}, {6, 0, 3}, {12, 3, 0}, {12, 3, 12}, {0, 0, 18}});
    }
    std::unique_ptr<Engine> engine;
    Spline* spline = nullptr;
};

TEST_F(PathMeshTest, TubeSurroundsThePathAtItsRadius) {
    const PathMeshOptions options{.radius = 0.3f, .sides = 8, .step = 0.2f, .capEnds = true};
    const Mesh tube = TubeAlong(*spline, options);
    ExpectWellFormed(tube, "tube");
    // Each side vertex lies at the radius from the path: near some sample of the local curve.
    for (std::size_t i = 0; i < tube.vertices.size(); i += 7) {
        float nearest = 1e9f;
        for (int s = 0; s <= 400; ++s)
            nearest =
                std::min(nearest, glm::distance(tube.vertices[i].position, spline->EvaluateLocal(s / 400.f)));
        EXPECT_LE(nearest, options.radius + 0.02f) << "vertex " << i;
    }
    // The start cap closes the tube around the first point, not around the object's position.
    const MeshBounds b = tube.Bounds();
    EXPECT_LT(b.min.x, -0.05f);
    EXPECT_GT(b.min.x, -0.31f);
    EXPECT_LT(b.max.z, 18.31f);
}

TEST_F(PathMeshTest, RibbonFacesUpAndEmptyPathsGiveNoMesh) {
    const Mesh ribbon = RibbonAlong(*spline, {.radius = 0.5f, .step = 0.25f});
    ExpectWellFormed(ribbon, "ribbon");
    for (const MeshVertex& v : ribbon.vertices)
        EXPECT_GT(v.normal.y, 0.5f);

    GameObject* lone = GameObject::Create("Lone");
    auto* empty = lone->AddComponent<Spline>();
    empty->SetPoints({{1, 1, 1}});
    EXPECT_TRUE(TubeAlong(*empty).indices.empty());
    EXPECT_TRUE(RibbonAlong(*empty).indices.empty());
}

}  // namespace
}  // namespace engine
