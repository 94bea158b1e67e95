#pragma once

#include <glm/vec4.hpp>

#include "engine/render/TextureImage.h"
#include "engine/scene/Component.h"

namespace engine {

/// Put next to a Camera: after its clear the camera fills the screen with a vertical gradient, or
/// with `image` stretched over the screen when one is set, before drawing the world.
class CameraBackground : public Component {
public:
    glm::vec4 top{0.55f, 0.78f, 0.97f, 1.f};     // colour at the top edge
    glm::vec4 bottom{0.96f, 0.93f, 0.86f, 1.f};  // colour at the bottom edge
    const TextureImage* image = nullptr;         // not owned; must outlive its use

    /// Template fields "top" and "bottom": colours.
    void LoadFields(const FieldReader& fields) override;
};

}  // namespace engine
