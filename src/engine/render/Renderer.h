#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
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
    int depthClears = 0;  // whole-screen depth clears, with or without colour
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
    /// Width and height in pixels of what was drawn last; 0 x 0 when nothing is drawn.
    virtual glm::ivec2 DrawnSize() const = 0;
    /// Rows `top` to `top + count - 1` (row 0 is the top) of what was drawn last, before the buffers
    /// are swapped, as opaque RGBA into `out` (`count` rows of DrawnSize().x * 4 bytes). A
    /// screenshot reads in strips so it never holds a second copy of the surface. False when
    /// there is nothing drawn or the rows are outside the picture.
    virtual bool CaptureRows(int top, int count, std::span<std::uint8_t> out) = 0;
    /// The whole picture at once. False when there is nothing.
    bool Capture(CapturedImage& out);

    /// The UI of the frame, drawn over the world; the list is not owned and may be null.
    void SetUiDrawList(const UiDrawList* list) { mUi = list; }
    const UiDrawList* uiDrawList() const { return mUi; }
    const RenderStats& LastStats() const { return mStats; }

protected:
    const UiDrawList* mUi = nullptr;
    RenderStats mStats;
};

}  // namespace engine
