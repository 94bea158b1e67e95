#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class Scene;
class TextMesh;
class TrailRenderer;
class Transform;

/// Everything drawable in a scene, found in one walk of the hierarchy (inactive subtrees skipped),
/// with each object's world matrix computed once on the way down. Components match by exact type.
struct SceneItems {
    struct Drawable {
        const MeshRenderer* renderer;
        Mat4 world;
        int layer;
    };
    struct Text {
        TextMesh* text;
        Mat4 world;
        int layer;
    };
    template <class T>
    struct Layered {
        const T* component;
        int layer;
    };

    std::vector<Camera*> cameras;  // sorted by depth, ties in hierarchy order
    const Light* light = nullptr;  // the first light found
    Mat4 lightWorld{1.f};
    std::vector<Drawable> meshes;  // not under a UI element
    /// Meshes of 3D models shown in the UI (objects without a rectangle under a UI element): drawn
    /// where the UI draw list places their root, not by the camera passes.
    struct UiDrawable {
        Drawable drawable;
        const Transform* root;
    };
    std::vector<UiDrawable> uiMeshes;
    std::vector<Layered<ParticleSystem>> particles;
    std::vector<Layered<TrailRenderer>> trails;
    std::vector<Text> texts;

    void Clear();
};

/// Fills `items` from the scene (cleared first; capacity is kept, so a steady scene allocates nothing).
void GatherScene(const Scene& scene, SceneItems& items);

}  // namespace engine
