// How a convex UI outline is cut into triangles: every pixel inside once (no gaps, no overlaps),
// and a plain one without the slivers of a fan, which a software rasteriser shades block by block.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <utility>

#include "engine/render/TextureImage.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiShapes.h"

namespace engine {
namespace {

// One outline to cut: the rectangle, its corner radius and the segment count handed to
// RoundedRect.
struct Case {
    const char* name;
    UiRect rect;
    float radius;  // 0: a plain rectangle
    int segments;
};

// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Twice the signed area of triangle abc, positive when the corners run counter-clockwise with y
// up: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// Shoelace sum of the triangles from the origin to each side; the modulo closes the outline from
// the last point to the first. A 50 x 20 rectangle gives 1000.
float OutlineArea(const UiPolygon& p) {
    float twice = 0.f;
    for (int i = 0; i < p.count; ++i)
        twice += Cross(Vec2(0.f), p.points[i], p.points[(i + 1) % p.count]);
    return 0.5f * twice;
}

// Sum of the triangles' perimeters: what a rasteriser walks along their edges.
float EdgeLength(const UiDrawList& list) {
    // An edge shared by two triangles counts twice, which is why long inner edges weigh so heavily
    // here.
    float length = 0.f;
    for (std::size_t i = 0; i < list.indices.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            length += glm::length(list.vertices[list.indices[i + k]].position -
                                  list.vertices[list.indices[i + (k + 1) % 3]].position);
    return length;
}

class PolygonTrianglesTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        shapes::RoundedRect(c.rect, c.radius, c.segments, outline);
    }

    void Emit(UiDrawList& list, const TextureImage* texture) {
        // The texture pointer is the only input that differs between calls for one case, and it
        // decides which way the outline is cut.
        shapes::EmitPolygon(list, outline, {1.f, 0.5f, 0.25f, 1.f}, texture, {GetParam().rect}, nullptr);
    }

    UiPolygon outline;
};

TEST_P(PolygonTrianglesTest, PlainOutlineIsTiledOnceWithItsOwnCorners) {
    UiDrawList list;
    Emit(list, nullptr);
    const int n = outline.count;
    ASSERT_EQ(list.vertices.size(), static_cast<std::size_t>(n));
    // Cutting n corners without adding points takes n - 2 triangles: 4 corners give 2 triangles
    // and 6 indices.
    ASSERT_EQ(list.indices.size(), static_cast<std::size_t>(3 * (n - 2)));
    ASSERT_EQ(list.commands.back().indexCount, list.indices.size());
    float area = 0.f;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;  // undirected edge: uses
    for (std::size_t i = 0; i < list.indices.size(); i += 3) {
        const std::uint32_t t[3] = {list.indices[i], list.indices[i + 1], list.indices[i + 2]};
        const float twice =
            Cross(list.vertices[t[0]].position, list.vertices[t[1]].position, list.vertices[t[2]].position);
        // A positive sign for each triangle matters to the area check below, where a turned-over
        // one could otherwise cancel an overlap.
        EXPECT_GT(twice, 0.f) << "triangle " << i / 3 << " is flat or turned over";
        area += 0.5f * twice;
        // std::minmax puts the smaller index first, so 3-5 and 5-3 count as the same edge.
        for (int k = 0; k < 3; ++k)
            ++edges[std::minmax(t[k], t[(k + 1) % 3])];
    }
    EXPECT_NEAR(area, OutlineArea(outline), 1e-3f * OutlineArea(outline));
    // Watertight: a side of the outline belongs to one triangle, an edge inside to two.
    for (const auto& [edge, uses] : edges) {
        // Neighbouring corners differ by 1, except for the closing side between 0 and n - 1. With
        // n = 4 the sides are 0-1, 1-2, 2-3 and 0-3, and what remains is the diagonal, used twice.
        const bool side = edge.second - edge.first == 1 ||
                          (edge.first == 0 && edge.second == static_cast<std::uint32_t>(n - 1));
        EXPECT_EQ(uses, side ? 1 : 2) << edge.first << "-" << edge.second;
    }
}

TEST_P(PolygonTrianglesTest, TexturedOutlineKeepsItsFanAndPlainOneIsShorter) {
    // Left empty, since the test needs just a non-null texture pointer and looks at indices and
    // positions.
    TextureImage sprite;
    UiDrawList textured, plain;
    Emit(textured, &sprite);
    Emit(plain, nullptr);
    // A fan around corner 0: the triangles are 0-1-2, 0-2-3, 0-3-4 and so on.
    for (std::size_t i = 0; i < textured.indices.size(); i += 3) {
        EXPECT_EQ(textured.indices[i], 0u);
        EXPECT_EQ(textured.indices[i + 1], i / 3 + 1);
        EXPECT_EQ(textured.indices[i + 2], i / 3 + 2);
    }
    // Small outlines are left out because there is little to gain: a rectangle has one diagonal
    // whichever way it is cut, and both are equally long.
    if (outline.count > 16) {
        EXPECT_LT(EdgeLength(plain), 0.6f * EdgeLength(textured));
    }
}

// The radii stay below half the shorter side, so straight stretches remain between the corners:
// the pill is 150 high with 2 * 70 taken by its corners, which leaves 10.
INSTANTIATE_TEST_SUITE_P(Outlines, PolygonTrianglesTest,
                         ::testing::Values(Case{"Rectangle", {{0, 0}, {50, 20}}, 0.f, 2},
                                           Case{"SmallCorners", {{10, 10}, {210, 110}}, 20.f, 7},
                                           Case{"WideButton", {{0, 0}, {400, 60}}, 25.f, 16},
                                           Case{"Pill", {{5, 5}, {165, 155}}, 70.f, 16}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The name becomes part of the test's name, so a new case needs a
                             // unique one made of letters and digits.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine
