/*
 * Gives meshes their identity and hands out the built-in shapes. Construction, copying and copy
 * assignment each take a fresh id from one process-wide counter, so a cache keyed by id and
 * version sees the contents as a new mesh. The built-ins are made once, on first request, and
 * shared as const from then on.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <atomic>

#include <glm/common.hpp>

#include "engine/render/PrimitiveMeshes.h"

namespace engine {
namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::shared_ptr<const Mesh> MakeBuiltIn(MeshKind kind) {
    switch (kind) {
        case MeshKind::Sphere:
            return std::make_shared<const Mesh>(primitives::Sphere());
        case MeshKind::Cylinder:
            return std::make_shared<const Mesh>(primitives::Cylinder());
        case MeshKind::Capsule:
            return std::make_shared<const Mesh>(primitives::Capsule());
        case MeshKind::Quad:
            return std::make_shared<const Mesh>(primitives::Quad());
        case MeshKind::Box:
        case MeshKind::Custom:
            break;
    }
    return std::make_shared<const Mesh>(primitives::Box());
}

}  // namespace

Mesh::Mesh(MeshKind kind) : mKind(kind), mId(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices), indices(other.indices), mKind(other.mKind), mId(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    vertices = other.vertices;
    indices = other.indices;
    mKind = other.mKind;
    // The new id alone marks the contents as changed, so the version can start again at 1.
    mId = NextMeshId();
    mVersion = 1;
    return *this;
}

MeshBounds Mesh::Bounds() const {
    if (vertices.empty()) return {};
    MeshBounds b{vertices.front().position, vertices.front().position};
    for (const MeshVertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

std::shared_ptr<const Mesh> Mesh::BuiltIn(MeshKind kind) {
    // The order must match MeshKind, whose value is the index: Quad is 4, while Custom, 5, falls
    // past the end and gets meshes[1], the box.
    static const std::array<std::shared_ptr<const Mesh>, 5> meshes = {
        MakeBuiltIn(MeshKind::Sphere), MakeBuiltIn(MeshKind::Box), MakeBuiltIn(MeshKind::Cylinder),
        MakeBuiltIn(MeshKind::Capsule), MakeBuiltIn(MeshKind::Quad)};
    const auto index = static_cast<std::size_t>(kind);
    return index < meshes.size() ? meshes[index] : meshes[1];
}

}  // namespace engine
