#include "engine/render/PrimitiveMeshes.h"

#include <cmath>

#include <glm/ext/scalar_constants.hpp>

namespace engine::primitives {
namespace {

// One ring of a surface of revolution about Y: radius, height and the normal in the (r, y) plane.
struct ProfilePoint {
    float radius, y, normalR, normalY;
};

// Sweeps the profile (bottom to top) around Y. Triangles that would collapse at a pole are left out.
void Revolve(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto ringSize = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= segments; ++j) {
            const float a = 2.f * glm::pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(a), s = std::sin(a);
            mesh.vertices.push_back(
                {{p.radius * c, p.y, p.radius * s}, {p.normalR * c, p.normalY, p.normalR * s}});
        }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            const std::uint32_t a = base + static_cast<std::uint32_t>(i) * ringSize + j, b = a + 1;
            const std::uint32_t d = a + ringSize, c = d + 1;
            if (profile[i].radius > 1e-6f) mesh.indices.insert(mesh.indices.end(), {a, d, b});
            if (profile[i + 1].radius > 1e-6f) mesh.indices.insert(mesh.indices.end(), {b, d, c});
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void Cap(Mesh& mesh, float y, float facing, int segments) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec3 normal(0.f, facing, 0.f);
    mesh.vertices.push_back({{0.f, y, 0.f}, normal});
    for (int j = 0; j <= segments; ++j) {
        const float a = 2.f * glm::pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
        mesh.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)}, normal});
    }
    for (std::uint32_t j = 1; j <= static_cast<std::uint32_t>(segments); ++j) {
        if (facing > 0.f)
            mesh.indices.insert(mesh.indices.end(), {centre, centre + j + 1, centre + j});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, centre + j, centre + j + 1});
    }
}

// Quarter of a circle of latitude from angle `from` to `to` (radians), centred at height `centreY`.
void AddArc(std::vector<ProfilePoint>& profile, float from, float to, int steps, float centreY) {
    for (int i = 0; i <= steps; ++i) {
        const float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back(
            {0.5f * std::cos(phi), centreY + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
}

// A square face with normal `n` spanned by u and v, where cross(u, v) == n.
void Face(Mesh& mesh, Vec3 n, Vec3 u, Vec3 v) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec3 c = n * 0.5f;
    mesh.vertices.push_back({c - 0.5f * u - 0.5f * v, n});
    mesh.vertices.push_back({c + 0.5f * u - 0.5f * v, n});
    mesh.vertices.push_back({c + 0.5f * u + 0.5f * v, n});
    mesh.vertices.push_back({c - 0.5f * u + 0.5f * v, n});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

Mesh Sphere(int segments, int rings) {
    Mesh mesh(MeshKind::Sphere);
    std::vector<ProfilePoint> profile;
    AddArc(profile, -glm::half_pi<float>(), glm::half_pi<float>(), rings, 0.f);
    Revolve(mesh, profile, segments);
    return mesh;
}

Mesh Box() {
    Mesh mesh(MeshKind::Box);
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    Face(mesh, x, y, z);
    Face(mesh, -x, z, y);
    Face(mesh, y, z, x);
    Face(mesh, -y, x, z);
    Face(mesh, z, x, y);
    Face(mesh, -z, y, x);
    return mesh;
}

Mesh Cylinder(int segments) {
    Mesh mesh(MeshKind::Cylinder);
    Revolve(mesh, {{0.5f, -1.f, 1.f, 0.f}, {0.5f, 1.f, 1.f, 0.f}}, segments);
    Cap(mesh, 1.f, 1.f, segments);
    Cap(mesh, -1.f, -1.f, segments);
    return mesh;
}

Mesh Capsule(int segments, int rings) {
    Mesh mesh(MeshKind::Capsule);
    std::vector<ProfilePoint> profile;
    AddArc(profile, -glm::half_pi<float>(), 0.f, rings, -0.5f);
    AddArc(profile, 0.f, glm::half_pi<float>(), rings, 0.5f);
    Revolve(mesh, profile, segments);
    return mesh;
}

Mesh Quad() {
    Mesh mesh(MeshKind::Quad);
    Face(mesh, {0, 0, -1}, {0, 1, 0}, {1, 0, 0});
    // Face() put the centre half a unit out along the normal; the quad sits on the origin.
    for (MeshVertex& v : mesh.vertices)
        v.position.z = 0.f;
    return mesh;
}

}  // namespace engine::primitives
