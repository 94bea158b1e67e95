#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/SceneGather.h"

namespace engine {

class Scene;

/// Turns a scene into a RenderFrame: per camera (by depth) the objects its culling mask admits,
/// grouped into one batch per mesh and material flags, plus particles, trails and texts; then a
/// pass per 3D model the UI draw list places. The buffers live across frames, so a steady scene
/// builds without allocating.
class RenderQueue {
public:
    /// Builds the frame for a drawing surface of `width` x `height` pixels.
    const RenderFrame& Build(const Scene& scene, int width, int height, const UiDrawList* ui);
    const RenderFrame& frame() const { return mFrame; }

private:
    struct Scratch {
        std::uint64_t meshId = 0;
        const Mesh* mesh = nullptr;
        std::uint32_t flags = 0;
        std::vector<MeshInstance> instances;
        int idleFrames = 0;
    };

    void BuildLight();
    void BuildPass(Camera& camera);
    void SetUpView(const Camera& camera, CameraPass& pass) const;
    void AddMeshes(const Camera& camera, CameraPass& pass);
    /// Queues one mesh into the batches being gathered (or as an impostor).
    void AddMesh(const SceneItems::Drawable& d);
    void BuildUiModelPasses();
    /// False (and no pass) when nothing under the command's model can be drawn.
    bool BuildUiModelPass(const UiDrawCommand& cmd, std::uint32_t index, bool clearDepth);
    Scratch& ScratchFor(const Mesh& mesh, std::uint32_t flags);
    void FlushBatches(CameraPass& pass);
    void NoteShadowRoles(const SceneItems::Drawable& d);
    void AddShadows(CameraPass& pass);
    void AddShadow(const Vec3& centre, const glm::vec2& halfSize, float corner);
    const MeshBounds& BoundsOf(const Mesh& mesh);
    void AddParticles(const Camera& camera, CameraPass& pass);
    void AddTrails(const Camera& camera, CameraPass& pass);
    void AddTexts(const Camera& camera, CameraPass& pass);
    void PruneScratch();

    /// The wall shadows fall on, found among the pass's meshes.
    struct Receiver {
        bool found = false;
        Vec3 point{0.f}, normal{0.f}, right{0.f}, up{0.f};  // normal towards the viewer
    };
    struct Caster {
        const Mesh* mesh;
        Mat4 world;
    };

    SceneItems mItems;
    Receiver mReceiver;
    std::vector<Caster> mCasters;
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, MeshBounds>> mBounds;  // id: version, box
    RenderFrame mFrame;
    std::vector<Scratch> mScratch;
    std::size_t mLastScratch = 0;
};

}  // namespace engine
