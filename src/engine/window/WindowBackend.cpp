/*
 * Scales a window point to drawable pixels and flips y: with heights 720 and 1440, y 100 becomes
 * 1440 - 200 = 1240.
 */
#include "engine/window/WindowBackend.h"

namespace engine {

Vec2 WindowBackend::ToScreenPixels(float x, float y) const {
    const glm::ivec2 window = WindowSize();
    const glm::ivec2 drawable = DrawableSize();
    // A window size of zero falls back to scale 1 instead of dividing by zero.
    const float sx = window.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(window.x) : 1.f;
    const float sy = window.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(window.y) : 1.f;
    return {x * sx, static_cast<float>(drawable.y) - y * sy};
}

}  // namespace engine
