#pragma once

#include "engine/math/Math.h"

namespace engine {
class Image;
}

namespace Kiln {

/// `count` pooled icons ("FxFly" of the particle folder) burst at `start` (on the plane of
/// `final`) and fly to `final` on the system canvas, each looking like `icon`.
void ShowFlyIcons(const engine::Vec3& start, const engine::Vec3& final, int count, const engine::Image* icon);

}  // namespace Kiln
