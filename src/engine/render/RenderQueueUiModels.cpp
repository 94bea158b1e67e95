// The passes of 3D models shown inside the UI, one per model command of the UI draw list.
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Light from above, a little from the left and from the viewer's side: a model facing the
// camera shows its lit front and a soft shade on its lower right, whatever the world light does.
Vec3 FrontLightDirection(const CameraPass& pass) {
    return glm::normalize(pass.right * 0.35f - pass.up * 0.6f + pass.forward * 0.7f);
}

}  // namespace

void RenderQueue::BuildUiModelPasses() {
    if (!mFrame.ui || mItems.uiMeshes.empty()) return;
    const std::vector<UiDrawCommand>& commands = mFrame.ui->commands;
    bool anyModel = false;
    std::uint32_t canvas = 0;
    for (std::uint32_t i = 0; i < commands.size(); ++i) {
        const UiDrawCommand& cmd = commands[i];
        if (!cmd.model || !cmd.camera) continue;  // an overlay has no camera to see a model
        // The list may be a frame older than the scene: only a camera still drawing is looked at.
        const auto& cameras = mItems.cameras;
        if (std::find(cameras.begin(), cameras.end(), cmd.camera) == cameras.end()) continue;
        if (!BuildUiModelPass(cmd, i, !anyModel || cmd.canvas != canvas)) continue;
        anyModel = true;
        canvas = cmd.canvas;
    }
}

bool RenderQueue::BuildUiModelPass(const UiDrawCommand& cmd, std::uint32_t index, bool clearDepth) {
    UiModelPass& model = mFrame.uiModels.emplace_back();
    model.command = index;
    model.clearDepth = clearDepth;
    CameraPass& pass = model.pass;
    SetUpView(*cmd.camera, pass);
    pass.clearFlags = ClearFlags::Nothing;
    pass.background = false;
    model.light = mFrame.light;
    model.light.direction = FrontLightDirection(pass);
    pass.impostors.first = static_cast<std::uint32_t>(mFrame.billboards.size());
    // A handful of models in the UI at most: a scan per model costs less than an index.
    for (const SceneItems::UiDrawable& d : mItems.uiMeshes)
        if (d.root == cmd.model && cmd.camera->DrawsLayer(d.drawable.layer)) AddMesh(d.drawable);
    pass.impostors.count = static_cast<std::uint32_t>(mFrame.billboards.size()) - pass.impostors.first;
    FlushBatches(pass);
    const auto end = static_cast<std::uint32_t>(mFrame.billboards.size());
    pass.particles = {end, 0};
    // Nothing drawable under it (an effect without meshes, say): no pass and no depth clear.
    if (pass.batches.count == 0 && pass.impostors.count == 0) {
        mFrame.uiModels.pop_back();
        return false;
    }
    return true;
}

}  // namespace engine
