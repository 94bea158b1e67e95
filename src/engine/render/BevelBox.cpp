// A box whose twelve edges are cut at 45 degrees: the cuts catch the light, so a thin plank seen
// straight on shows a bright top edge and a darker lower one instead of a flat strip.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/render/PrimitiveMeshes.h"

namespace engine::primitives {
namespace {

// Corner point of the cut box for corner signs `s`, lying on the face across axis `a`: full
// extent along `a`, pulled in by the bevel along the other two axes.
Vec3 CutCorner(const Vec3& half, float bevel, const Vec3& s, int a) {
    Vec3 p = half - Vec3(bevel);
    p[a] = half[a];
    return p * s;
}

// Adds the convex polygon `points` (any order) as a fan facing `normal`, wound counter-clockwise
// about it as the renderer expects.
void AddPolygon(Mesh& mesh, std::vector<Vec3> points, const Vec3& normal) {
    Vec3 centre(0.f);
    for (const Vec3& p : points)
        centre += p / static_cast<float>(points.size());
    const Vec3 u = glm::normalize(points[0] - centre), v = glm::cross(normal, u);
    std::sort(points.begin(), points.end(), [&](const Vec3& a, const Vec3& b) {
        return std::atan2(glm::dot(a - centre, v), glm::dot(a - centre, u)) <
               std::atan2(glm::dot(b - centre, v), glm::dot(b - centre, u));
    });
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& p : points)
        mesh.vertices.push_back({p, normal});
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 turn = glm::cross(points[i] - points[0], points[i + 1] - points[0]);
        if (glm::dot(turn, normal) >= 0.f)
            mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
        else
            mesh.indices.insert(mesh.indices.end(), {base, base + i + 1, base + i});
    }
}

// The polygon across direction `d` (each component -1, 0 or 1): a face for one axis, an edge cut
// for two, a corner triangle for three. Its points are the cut corners on the axes `d` names
// whose signs agree with `d` on those axes.
void AddFeature(Mesh& mesh, const Vec3& half, float bevel, const Vec3& d) {
    std::vector<Vec3> points;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 s((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        bool matches = true;
        for (int a = 0; a < 3; ++a)
            matches = matches && (d[a] == 0.f || d[a] == s[a]);
        if (!matches) continue;
        for (int a = 0; a < 3; ++a)
            if (d[a] != 0.f) points.push_back(CutCorner(half, bevel, s, a));
    }
    // Edges and faces meet each corner point twice over; keep one of each.
    std::sort(points.begin(), points.end(),
              [](const Vec3& a, const Vec3& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return;
    AddPolygon(mesh, std::move(points), glm::normalize(d));
}

}  // namespace

Mesh BevelBox(const Vec3& size, float bevel) {
    const Vec3 half = size * 0.5f;
    bevel = std::clamp(bevel, 0.f, 0.49f * std::min({size.x, size.y, size.z}));
    Mesh mesh(MeshKind::Custom);
    for (int i = 0; i < 27; ++i) {
        const Vec3 d(static_cast<float>(i % 3 - 1), static_cast<float>(i / 3 % 3 - 1),
                     static_cast<float>(i / 9 - 1));
        const int axes = (d.x != 0.f) + (d.y != 0.f) + (d.z != 0.f);
        // Without a bevel only the six faces have an area.
        if (axes == 1 || (axes > 1 && bevel > 0.f)) AddFeature(mesh, half, bevel, d);
    }
    return mesh;
}

}  // namespace engine::primitives
