#pragma once

#include <glm/vec4.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional };

/// A light for the renderer. A directional light shines along its object's forward axis.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec4 color{1.f};   // linear RGBA, 0..1
    float intensity = 1.f;  // multiplier on the colour; typical 0..2

    /// World direction the light travels in (unit length).
    Vec3 direction() const;
};

}  // namespace engine
