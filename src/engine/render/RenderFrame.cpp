/*
 * Counts the draw calls of a finished frame and empties the frame for reuse. The count reads only
 * flags and range sizes, with one rule for camera passes and UI model passes alike.
 */
#include "engine/render/RenderFrame.h"

namespace engine {

namespace {
int PassDrawCalls(const CameraPass& pass) {
    int calls = pass.background ? 1 : 0;
    calls += static_cast<int>(pass.batches.count);
    for (const DrawRange* r :
         {&pass.impostors, &pass.particles, &pass.shadows, &pass.trailIndices, &pass.textIndices})
        calls += r->count > 0 ? 1 : 0;
    return calls;
}
}  // namespace

int RenderFrame::DrawCallCount() const {
    int calls = 0;
    for (const CameraPass& pass : passes)
        calls += PassDrawCalls(pass);
    for (const UiModelPass& model : uiModels)
        calls += PassDrawCalls(model.pass);
    if (ui)
        for (const UiDrawCommand& cmd : ui->commands)
            calls += cmd.indexCount > 0 ? 1 : 0;
    return calls;
}

// Width, height and light keep their old values, so the builder has to overwrite them; clearing
// the vectors keeps their capacity.
void RenderFrame::Clear() {
    passes.clear();
    batches.clear();
    instances.clear();
    billboards.clear();
    shadows.clear();
    colorVertices.clear();
    colorIndices.clear();
    textVertices.clear();
    textIndices.clear();
    textAtlas = nullptr;
    ui = nullptr;
    uiModels.clear();
}

}  // namespace engine
