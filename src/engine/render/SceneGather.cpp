/*
 * Walks the hierarchy depth first from each root, carrying the world matrix and the UI model root
 * down, and files active components of the known types as raw pointers. Cameras are put in depth
 * order after the walk. The lists own nothing, so they are valid only while the scene's components
 * live.
 */
#include "engine/render/SceneGather.h"

#include <typeinfo>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Builds translation * rotation * scale directly: scaling the rotation's columns applies the scale
// first, and the last column is the position. Unrotated, with scale 2 and position 5, a local x of
// 1 becomes 7.
Mat4 LocalMatrix(const Transform& t) {
    Mat4 m = glm::mat4_cast(t.localRotation());
    const Vec3 s = t.localScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t.localPosition(), 1.f);
    return m;
}

void Collect(const Component& c, const Mat4& world, int layer, const Transform* uiModel, SceneItems& items) {
    const std::type_info& type = typeid(c);
    if (type == typeid(MeshRenderer)) {
        const SceneItems::Drawable d{static_cast<const MeshRenderer*>(&c), world, layer};
        if (uiModel)
            items.uiMeshes.push_back({d, uiModel});
        else
            items.meshes.push_back(d);
    } else if (type == typeid(ParticleSystem)) {
        items.particles.push_back({static_cast<const ParticleSystem*>(&c), layer});
    } else if (type == typeid(TrailRenderer)) {
        items.trails.push_back({static_cast<const TrailRenderer*>(&c), layer});
    } else if (type == typeid(TextMesh)) {
        // Laying out text caches its result inside the component, hence the non-const pointer.
        items.texts.push_back({const_cast<TextMesh*>(static_cast<const TextMesh*>(&c)), world, layer});
    } else if (type == typeid(Camera)) {
        items.cameras.push_back(const_cast<Camera*>(static_cast<const Camera*>(&c)));
    } else if (type == typeid(Light) && !items.light) {
        items.light = static_cast<const Light*>(&c);
        items.lightWorld = world;
    }
}

// `uiModel`: the root of the UI-shown model this object belongs to, or null.
void Visit(const Transform& t, const Mat4& parentWorld, const Transform* uiModel, SceneItems& items) {
    const GameObject& go = t.gameObject();
    // Returning before the children drops the whole subtree, so testing the object's own flag is
    // enough.
    if (!go.activeSelf() || go.IsDestroyed()) return;
    const Mat4 world = parentWorld * LocalMatrix(t);
    for (const auto& c : go.components())
        if (c.get() != &t && c->isActiveAndEnabled()) Collect(*c, world, go.layer, uiModel, items);
    for (const Transform* child : t.children()) {
        // Only the topmost object without a rectangle becomes the root, and its descendants
        // inherit it. In panel > ship > wing, with a rectangle on the panel alone, ship and wing
        // both get ship.
        const bool modelRoot = !uiModel && t.uiRect && !child->uiRect;
        Visit(*child, world, modelRoot ? child : uiModel, items);
    }
}

}  // namespace

void SceneItems::Clear() {
    cameras.clear();
    // lightWorld keeps its old value, so it means something only while light is set.
    light = nullptr;
    meshes.clear();
    uiMeshes.clear();
    particles.clear();
    trails.clear();
    texts.clear();
}

void GatherScene(const Scene& scene, SceneItems& items) {
    items.Clear();
    for (const Transform* root : scene.roots())
        Visit(*root, Mat4(1.f), nullptr, items);
    // Insertion sort: stable, and a handful of cameras needs no scratch memory.
    auto& cams = items.cameras;
    // The strict comparison never swaps equal depths, so 1, 0, 1 becomes 0, 1, 1 with both 1s in
    // the order found.
    for (std::size_t i = 1; i < cams.size(); ++i)
        for (std::size_t j = i; j > 0 && cams[j]->depth < cams[j - 1]->depth; --j)
            std::swap(cams[j], cams[j - 1]);
}

}  // namespace engine
