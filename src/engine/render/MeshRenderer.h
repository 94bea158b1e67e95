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

    /// Template fields: "mesh" (Sphere, Box, Cylinder, Capsule, Quad, BevelBox with edges cut
    /// "bevel" deep (world units, default 0.1), or Tube along the object's Spline, "radius" thick),
    /// "size" [x, y, z] baked into the mesh so colliders keep their scale, "color", and the
    /// switches "unlit", "flat", "transparent", "doubleSided", "castShadow", "receiveShadows", "soft".
    void LoadFields(const FieldReader& fields) override;
    /// A tube asked for in a template is built here, once the spline's points exist.
    void Start() override;

private:
    float mTubeRadius = 0.f;  // > 0: Start builds a tube along the sibling Spline
};

}  // namespace engine
