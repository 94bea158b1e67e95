#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws a mesh at its object's transform, on its object's layer. A disabled renderer is skipped.
class MeshRenderer : public Component {
public:
    MeshRenderer() : mesh(Mesh::BuiltIn(MeshKind::Box)) {}

    std::shared_ptr<const Mesh> mesh;  // never null while drawn; null meshes are skipped
    Material material;

    void SetMesh(MeshKind kind) { mesh = Mesh::BuiltIn(kind); }
    void SetMesh(std::shared_ptr<const Mesh> custom) { mesh = std::move(custom); }
    /// Triangles of the mesh (0 without one), for the debug overlay.
    int TriangleCount() const { return mesh ? mesh->TriangleCount() : 0; }
};

}  // namespace engine
