/*
 * Captures the whole picture as a single strip of rows, into a buffer sized and zeroed beforehand.
 */
#include "engine/render/Renderer.h"

namespace engine {

bool Renderer::Capture(CapturedImage& out) {
    const glm::ivec2 size = DrawnSize();
    out.width = size.x;
    out.height = size.y;
    out.rgba.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4, 0);
    return CaptureRows(0, size.y, out.rgba);
}

}  // namespace engine
