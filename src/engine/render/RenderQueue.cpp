/*
 * Rebuilds one reusable frame record from a scene: gathers the items once, settles the light, then
 * fills a pass per camera and per drawable UI model. Passes append to vectors shared by the whole
 * frame and keep ranges into them, so a range's start is noted before the appending and its count
 * after it. Meshes first collect in scratch lists keyed by mesh id and flags, which FlushBatches
 * empties into the frame. The scratch lists survive between frames and are dropped after a long
 * spell without use.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Transparent and unlit balls stay meshes, and so does a mesh that merely looks round: the test
// compares the pointer with the built-in sphere's.
bool DrawnAsImpostor(const MeshRenderer& r) {
    return RenderSettings::Current().sphereImpostors &&
           r.mesh.get() == Mesh::BuiltIn(MeshKind::Sphere).get() && !r.material.Has(Material::kTransparent) &&
           !r.material.Has(Material::kUnlit);
}

std::uint32_t Size(const auto& v) {
    return static_cast<std::uint32_t>(v.size());
}

}  // namespace

const RenderFrame& RenderQueue::Build(const Scene& scene, int width, int height, const UiDrawList* ui) {
    mFrame.Clear();
    mFrame.width = width;
    mFrame.height = height;
    mFrame.ui = ui;
    // The light and the passes read mItems, so gathering comes first; BuildUiModelPasses copies
    // the frame's light and so needs BuildLight done.
    GatherScene(scene, mItems);
    BuildLight();
    for (Camera* camera : mItems.cameras)
        BuildPass(*camera);
    BuildUiModelPasses();
    PruneScratch();
    return mFrame;
}

void RenderQueue::BuildLight() {
    const RenderSettings& settings = RenderSettings::Current();
    LightState& light = mFrame.light;
    light.ambientSky = settings.ambientSky;
    light.ambientGround = settings.ambientGround;
    if (mItems.light) {
        // The w of 0 keeps the light's position out of its direction, and normalizing removes any
        // scale.
        light.direction = glm::normalize(Vec3(mItems.lightWorld * glm::vec4(math::kForward, 0.f)));
        light.color = glm::vec3(mItems.light->color) * mItems.light->intensity;
    } else {
        // No light in the scene: a soft one from above, slightly from the viewer's side.
        light.direction = glm::normalize(Vec3(0.3f, -1.f, 0.45f));
        light.color = glm::vec3(0.6f);
    }
}

void RenderQueue::BuildPass(Camera& camera) {
    CameraPass& pass = mFrame.passes.emplace_back();
    SetUpView(camera, pass);
    AddMeshes(camera, pass);
    AddParticles(camera, pass);
    AddTrails(camera, pass);
    AddTexts(camera, pass);
}

void RenderQueue::SetUpView(const Camera& camera, CameraPass& pass) const {
    const Transform& t = camera.transform();
    pass.view = camera.ViewMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.eye = t.position();
    pass.right = t.right();
    pass.up = t.up();
    pass.forward = t.forward();
    pass.orthographic = camera.orthographic;
    pass.clearFlags = camera.clearFlags;
    pass.clearColor = camera.backgroundColor;
    if (const auto* bg = camera.gameObject().GetComponent<CameraBackground>();
        bg && bg->isActiveAndEnabled()) {
        // Without an active background the pass keeps its defaults. UI model passes come through
        // here too and switch the flag off again.
        pass.background = true;
        pass.backgroundTop = bg->top;
        pass.backgroundBottom = bg->bottom;
        pass.backgroundImage = bg->image;
    }
}

// The returned reference holds until the next new batch is added, as growing mScratch may move its
// elements.
RenderQueue::Scratch& RenderQueue::ScratchFor(const Mesh& mesh, std::uint32_t flags) {
    // Objects of one kind tend to come in runs, so the last batch used is tried first.
    if (mLastScratch < mScratch.size()) {
        Scratch& last = mScratch[mLastScratch];
        if (last.meshId == mesh.id() && last.flags == flags) return last;
    }
    for (std::size_t i = 0; i < mScratch.size(); ++i) {
        if (mScratch[i].meshId == mesh.id() && mScratch[i].flags == flags) {
            mLastScratch = i;
            return mScratch[i];
        }
    }
    mLastScratch = mScratch.size();
    Scratch& added = mScratch.emplace_back();
    added.meshId = mesh.id();
    added.flags = flags;
    return added;
}

void RenderQueue::AddMeshes(const Camera& camera, CameraPass& pass) {
    pass.impostors.first = Size(mFrame.billboards);
    // Receiver and casters belong to one pass, since a camera's layer mask may hide a wall or
    // caster that another camera sees.
    mReceiver.found = false;
    mCasters.clear();
    for (const SceneItems::Drawable& d : mItems.meshes) {
        const MeshRenderer& r = *d.renderer;
        if (!r.mesh || r.mesh->indices.empty() || !camera.DrawsLayer(d.layer)) continue;
        NoteShadowRoles(d);
        AddMesh(d);
    }
    // AddShadows walks the impostor range, so its count must be set first.
    pass.impostors.count = Size(mFrame.billboards) - pass.impostors.first;
    FlushBatches(pass);
    AddShadows(pass);
}

void RenderQueue::AddMesh(const SceneItems::Drawable& d) {
    const MeshRenderer& r = *d.renderer;
    if (!r.mesh || r.mesh->indices.empty()) return;
    if (DrawnAsImpostor(r)) {
        // The largest axis scale serves as the diameter: scales of 2, 1 and 1 give a round ball 2
        // units wide, not an ellipsoid.
        mFrame.billboards.push_back(
            {glm::vec4(Vec3(d.world[3]), math::MaxAxisScale(d.world)), r.material.color});
        return;
    }
    // Balls look the same drawn as meshes as they do as impostors.
    const bool ball =
        r.mesh.get() == Mesh::BuiltIn(MeshKind::Sphere).get() && !r.material.Has(Material::kUnlit);
    Scratch& s = ScratchFor(*r.mesh, r.material.flags | (ball ? Material::kGlossy : 0u));
    s.mesh = r.mesh.get();
    s.instances.push_back({d.world, r.material.color});
}

void RenderQueue::FlushBatches(CameraPass& pass) {
    pass.batches.first = Size(mFrame.batches);
    // Two sweeps put opaque batches ahead of transparent ones and keep the scratch order within
    // each.
    for (int transparent = 0; transparent < 2; ++transparent) {
        for (Scratch& s : mScratch) {
            if (s.instances.empty() || ((s.flags & Material::kTransparent) != 0) != (transparent == 1))
                continue;
            MeshBatch& batch = mFrame.batches.emplace_back();
            batch.mesh = s.mesh;
            batch.flags = s.flags;
            // The start is read before the insert: with 10 instances in the frame and 3 here, the
            // range is {10, 3}.
            batch.instances = {Size(mFrame.instances), Size(s.instances)};
            mFrame.instances.insert(mFrame.instances.end(), s.instances.begin(), s.instances.end());
            s.instances.clear();
            s.idleFrames = -1;  // used this frame
        }
    }
    pass.batches.count = Size(mFrame.batches) - pass.batches.first;
}

void RenderQueue::AddParticles(const Camera& camera, CameraPass& pass) {
    pass.particles.first = Size(mFrame.billboards);
    for (const auto& item : mItems.particles) {
        if (!camera.DrawsLayer(item.layer)) continue;
        const ParticleSystem& ps = *item.component;
        for (const ParticleSystem::Particle& p : ps.particles())
            mFrame.billboards.push_back({glm::vec4(p.position, ps.SizeAt(p)), ps.ColorAt(p)});
    }
    pass.particles.count = Size(mFrame.billboards) - pass.particles.first;
}

void RenderQueue::PruneScratch() {
    // A batch whose mesh is gone stops being asked for; forget it after a while.
    for (Scratch& s : mScratch)
        ++s.idleFrames;
    // FlushBatches sets -1, which becomes 0 in the same frame, so a batch goes on its 121st frame
    // in a row without use.
    std::erase_if(mScratch, [](const Scratch& s) { return s.idleFrames > 120; });
    // Erasing shifts the indices, so the remembered one is reset.
    mLastScratch = 0;
}

}  // namespace engine
