#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class GameObject;

/// The eight world corners of each enabled mesh renderer's own box under `root` (itself
/// included, active objects only), appended to `out`: a hull of what draws that stays tight
/// around a scene of flat boxes, where one box around everything would not.
void RendererBoxCorners(const GameObject& root, std::vector<Vec3>& out);

}  // namespace engine
