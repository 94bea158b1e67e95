/*
 * Turns template fields into a colour, flags and a mesh. LoadFields picks built-in shapes and
 * bevelled boxes at once, going through caches so that equal sizes share one object. A tube is
 * only noted as a radius, and Start builds it from the sibling Spline. Until then, or if no Spline
 * is found, the renderer keeps the mesh it had.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/path/Spline.h"
#include "engine/render/PathMesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

struct KindName {
    const char* name;
    MeshKind kind;
};
constexpr std::array<KindName, 5> kKinds{{{"Sphere", MeshKind::Sphere},
                                          {"Box", MeshKind::Box},
                                          {"Cylinder", MeshKind::Cylinder},
                                          {"Capsule", MeshKind::Capsule},
                                          {"Quad", MeshKind::Quad}}};

// Boards of one size share one scaled mesh, and so one draw call.
std::shared_ptr<const Mesh> ScaledBuiltIn(MeshKind kind, const Vec3& size) {
    using Key = std::tuple<int, float, float, float>;
    static std::map<Key, std::shared_ptr<const Mesh>> cache;
    std::shared_ptr<const Mesh>& slot = cache[{static_cast<int>(kind), size.x, size.y, size.z}];
    if (slot) return slot;
    auto scaled = std::make_shared<Mesh>(*Mesh::BuiltIn(kind));
    for (MeshVertex& v : scaled->vertices) {
        v.position *= size;
        // Normals scale by the inverse of the size to stay perpendicular to the stretched surface:
        // with size (2, 1, 1), a normal of (0.71, 0.71, 0) becomes about (0.45, 0.89, 0).
        v.normal = glm::normalize(v.normal / size);
    }
    slot = std::move(scaled);
    return slot;
}

// Boards of one size and bevel share one mesh too.
std::shared_ptr<const Mesh> SharedBevelBox(const Vec3& size, float bevel) {
    using Key = std::tuple<float, float, float, float>;
    static std::map<Key, std::shared_ptr<const Mesh>> cache;
    std::shared_ptr<const Mesh>& slot = cache[{size.x, size.y, size.z, bevel}];
    if (!slot) slot = std::make_shared<const Mesh>(primitives::BevelBox(size, bevel));
    return slot;
}

// A switch missing from the template leaves its bit alone; a present one sets or clears it, so
// "castShadow": false removes a bit that was already on.
std::uint32_t ReadFlags(const FieldReader& fields, std::uint32_t flags) {
    const std::array<std::pair<const char*, Material::Flags>, 7> switches{
        {{"unlit", Material::kUnlit},
         {"flat", Material::kFlat},
         {"transparent", Material::kTransparent},
         {"doubleSided", Material::kDoubleSided},
         {"castShadow", Material::kCastShadow},
         {"receiveShadows", Material::kReceiveShadows},
         {"soft", Material::kSoft}}};
    for (const auto& [name, flag] : switches)
        if (fields.Has(name)) flags = fields.Bool(name) ? (flags | flag) : (flags & ~flag);
    return flags;
}

}  // namespace

void MeshRenderer::LoadFields(const FieldReader& fields) {
    material.color = fields.Color("color", material.color);
    material.flags = ReadFlags(fields, material.flags);
    if (!fields.Has("mesh")) return;
    const std::string name = fields.String("mesh");
    if (name == "Tube") {
        // The floor of 0.01 keeps the radius above zero, which is what tells Start that a tube is
        // wanted.
        mTubeRadius = std::max(0.01f, fields.Float("radius", 0.25f));
        return;
    }
    if (name == "BevelBox") {
        mesh = SharedBevelBox(fields.Vec3("size", Vec3(1.f)), fields.Float("bevel", 0.1f));
        return;
    }
    const auto* found =
        std::find_if(kKinds.begin(), kKinds.end(), [&](const KindName& k) { return name == k.name; });
    if (found == kKinds.end()) {
        Log::Error("MeshRenderer: unknown mesh \"" + name + "\"; keeping the box");
        return;
    }
    const Vec3 size = fields.Vec3("size", Vec3(1.f));
    // Size (1, 1, 1) uses the built-in itself; a scaled copy would have its own id and count as a
    // separate mesh.
    mesh = size == Vec3(1.f) ? Mesh::BuiltIn(found->kind) : ScaledBuiltIn(found->kind, size);
}

void MeshRenderer::Start() {
    if (mTubeRadius <= 0.f) return;
    const Spline* spline = gameObject().GetComponent<Spline>();
    if (!spline) {
        Log::Error("MeshRenderer on " + gameObject().name + ": a tube needs a Spline on its object");
        return;
    }
    // A few hundred rings at most: triangles are what a software renderer pays for.
    const float step = std::max(0.25f, spline->Length() / 200.f);
    // The step is 0.25 up to a length of 50 and grows after that: a path of 100 gets steps of 0.5
    // and about 201 rings.
    mesh =
        std::make_shared<const Mesh>(TubeAlong(*spline, {.radius = mTubeRadius, .sides = 10, .step = step}));
    // Cleared so that another Start does not build the tube again.
    mTubeRadius = 0.f;
}

}  // namespace engine
