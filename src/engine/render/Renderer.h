#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class Scene;

/// Counts from the last frame drawn, for the debug overlay and the benchmarks.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;  // meshes, impostors and particles
    int triangles = 0;
    int passes = 0;
};

/// A picture read back from the drawing surface: RGBA, rows top to bottom.
struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Draws the scene's cameras and then the UI. The GL backend draws into the current context; the
/// null backend draws nothing, so headless runs pay nothing for pictures nobody sees.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual bool IsHeadless() const = 0;
    /// Draws one frame of `scene` into a surface of `width` x `height` pixels.
    virtual void Render(const Scene& scene, int width, int height) = 0;
    /// Reads back what was drawn last (before the buffers are swapped). False when there is nothing.
    virtual bool Capture(CapturedImage& out) = 0;

    /// The UI of the frame, drawn over the world; the list is not owned and may be null.
    void SetUiDrawList(const UiDrawList* list) { mUi = list; }
    const UiDrawList* uiDrawList() const { return mUi; }
    const RenderStats& LastStats() const { return mStats; }

protected:
    const UiDrawList* mUi = nullptr;
    RenderStats mStats;
};

}  // namespace engine
