/*
 * Stores the shared surface size, clamping each side separately: 0 x 720 becomes 1 x 720.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    sWidth = std::max(width, 1);
    sHeight = std::max(height, 1);
}

}  // namespace engine
