#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The shapes every renderer has without loading anything. Sizes follow the usual primitive
/// conventions so authored scales read the same: sphere and box 1 unit across, cylinder and capsule
/// 1 unit across and 2 units tall along Y, quad 1 x 1 in the XY plane facing -Z.
enum class MeshKind { Sphere, Box, Cylinder, Capsule, Quad, Custom };

struct MeshVertex {
    Vec3 position;
    Vec3 normal;  // unit length, pointing out of the surface
};

/// An axis-aligned box, in the mesh's own units.
struct MeshBounds {
    Vec3 min{0.f}, max{0.f};
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// Triangle geometry kept on the CPU; the GL backend uploads it when `version()` changes. Triangles
/// wind counter-clockwise seen from outside in a right-handed sense (the backend sets the face order).
class Mesh {
public:
    explicit Mesh(MeshKind kind = MeshKind::Custom);
    /// A copy is a new mesh with its own id; a move keeps the id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) = default;
    Mesh& operator=(Mesh&&) = default;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    MeshKind kind() const { return mKind; }
    /// Unique for the process, so caches never confuse a new mesh with a freed one.
    std::uint64_t id() const { return mId; }
    std::uint64_t version() const { return mVersion; }
    /// Call after editing vertices or indices.
    void MarkChanged() { ++mVersion; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// The box around the vertices (all zero without any); a walk over them, so cache it.
    MeshBounds Bounds() const;

    /// The shared built-in mesh of `kind` (Custom answers the box).
    static std::shared_ptr<const Mesh> BuiltIn(MeshKind kind);

private:
    MeshKind mKind;
    std::uint64_t mId;
    std::uint64_t mVersion = 1;
};

}  // namespace engine
