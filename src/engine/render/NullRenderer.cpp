/*
 * Refuses each capture and leaves the buffer untouched; the warning is logged on the first request
 * only.
 */
#include "engine/render/NullRenderer.h"
#include "engine/core/Log.h"

namespace engine {

bool NullRenderer::CaptureRows(int, int, std::span<std::uint8_t>) {
    if (!mWarned) Log::Warning("Screenshot: nothing is drawn in a headless run");
    mWarned = true;
    return false;
}

}  // namespace engine
