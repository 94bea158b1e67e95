/*
 * Builds tubes and ribbons by sweeping a cross-section along a spline. SampleFrames turns the path
 * into a row of points, each with a tangent and two perpendicular directions; TubeAlong and
 * RibbonAlong place vertices on those frames and join neighbours with pairs of triangles. With no
 * usable path there are no frames, and both return an empty mesh.
 */
#include "engine/render/PathMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/scalar_constants.hpp>

#include "engine/path/Spline.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct PathFrame {
    Vec3 position, tangent, normal, binormal;
};

// Samples the path every `step` world units with frames carried along: each normal is the last one
// made perpendicular to the new tangent, which keeps rings from spinning about the path.
std::vector<PathFrame> SampleFrames(const Spline& spline, float step) {
    std::vector<PathFrame> frames;
    const float length = spline.Length();
    if (length <= 0.f || spline.ControlPointCount() < 2) return frames;
    // One more sample than steps, so both ends are covered: length 1 with step 0.25 gives 5
    // samples, at f = 0, 0.25, 0.5, 0.75 and 1. The minimum of two keeps count - 1 below from
    // being zero.
    const int count = std::max(2, static_cast<int>(std::ceil(length / std::max(step, 1e-3f))) + 1);
    const float h = 0.5f / static_cast<float>(count);
    Vec3 normal = math::kUp;
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vec3 p = spline.EvaluateLocal(f);
        // The tangent comes from points h either side of f; at the two ends the clamp leaves a
        // one-sided difference.
        Vec3 t = spline.EvaluateLocal(std::min(f + h, 1.f)) - spline.EvaluateLocal(std::max(f - h, 0.f));
        t = glm::length(t) > 1e-6f ? glm::normalize(t)
                                   : (frames.empty() ? math::kForward : frames.back().tangent);
        normal -= t * glm::dot(normal, t);
        // If the path runs along the carried normal, as when it starts straight up, almost nothing
        // is left to normalise, so a fresh perpendicular is taken from an axis that is not
        // parallel to t.
        if (glm::length(normal) < 1e-4f)
            normal = std::abs(t.x) < 0.9f ? glm::cross(t, math::kRight) : glm::cross(t, math::kUp);
        normal = glm::normalize(normal);
        frames.push_back({p, t, normal, glm::cross(t, normal)});
    }
    return frames;
}

// Writes sides + 1 vertices, the last on top of the first, so the wall can use k + 1 without
// wrapping round.
void TubeRing(Mesh& mesh, const PathFrame& f, float radius, int sides) {
    for (int k = 0; k <= sides; ++k) {
        const float a = 2.f * glm::pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
        const Vec3 dir = std::cos(a) * f.normal + std::sin(a) * f.binormal;
        mesh.vertices.push_back({f.position + radius * dir, dir});
    }
}

void TubeCap(Mesh& mesh, const PathFrame& f, float radius, int sides, bool atStart) {
    const Vec3 n = atStart ? -f.tangent : f.tangent;
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    // The cap has its own centre and rim because its normals point along the path, not outward as
    // on the wall.
    mesh.vertices.push_back({f.position, n});
    for (int k = 0; k <= sides; ++k) {
        const float a = 2.f * glm::pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
        mesh.vertices.push_back(
            {f.position + radius * (std::cos(a) * f.normal + std::sin(a) * f.binormal), n});
    }
    // Going round from normal to binormal turns about +tangent; the start cap faces the other way.
    for (std::uint32_t k = 1; k <= static_cast<std::uint32_t>(sides); ++k) {
        if (atStart)
            mesh.indices.insert(mesh.indices.end(), {centre, centre + k + 1, centre + k});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, centre + k, centre + k + 1});
    }
}

}  // namespace

Mesh TubeAlong(const Spline& spline, const PathMeshOptions& options) {
    Mesh mesh;
    const std::vector<PathFrame> frames = SampleFrames(spline, options.step);
    if (frames.empty()) return mesh;
    const int sides = std::max(3, options.sides);
    const auto ring = static_cast<std::uint32_t>(sides + 1);
    for (const PathFrame& f : frames)
        TubeRing(mesh, f, options.radius, sides);
    for (std::uint32_t i = 0; i + 1 < frames.size(); ++i) {
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(sides); ++k) {
            // With 10 sides a ring is 11 vertices, so i = 1, k = 2 gives a = 13, b = 14, d = 24, c
            // = 25; the order a, b, d faces outward.
            const std::uint32_t a = i * ring + k, b = a + 1, d = a + ring, c = d + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, d, b, c, d});
        }
    }
    if (options.capEnds) {
        TubeCap(mesh, frames.front(), options.radius, sides, true);
        TubeCap(mesh, frames.back(), options.radius, sides, false);
    }
    return mesh;
}

Mesh RibbonAlong(const Spline& spline, const PathMeshOptions& options) {
    Mesh mesh;
    const std::vector<PathFrame> frames = SampleFrames(spline, options.step);
    for (const PathFrame& f : frames) {
        const Vec3 side = glm::cross(f.tangent, f.normal) * options.radius;
        mesh.vertices.push_back({f.position - side, f.normal});
        mesh.vertices.push_back({f.position + side, f.normal});
    }
    for (std::uint32_t i = 0; i + 1 < frames.size(); ++i) {
        // Frame i owns vertices 2i and 2i + 1, so i = 3 joins 6 and 7 to 8 and 9; this winding
        // faces along the frame's normal.
        const std::uint32_t l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        mesh.indices.insert(mesh.indices.end(), {l0, r0, l1, r0, r1, l1});
    }
    return mesh;
}

}  // namespace engine
