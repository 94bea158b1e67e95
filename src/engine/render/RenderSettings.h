#pragma once

#include <glm/vec4.hpp>

namespace engine {

/// Scene-wide look: the ambient part of the light and how balls are drawn.
struct RenderSettings {
    /// Hemisphere ambient: surfaces facing up get `ambientSky`, facing down `ambientGround`.
    glm::vec4 ambientSky{0.44f, 0.47f, 0.54f, 1.f};
    glm::vec4 ambientGround{0.27f, 0.26f, 0.29f, 1.f};
    /// Built-in spheres drawn as camera-facing quads shaded as spheres (cheap under a software
    /// renderer, where triangles set the cost) instead of instanced sphere meshes.
    bool sphereImpostors = true;

    static RenderSettings& Current() {
        static RenderSettings settings;
        return settings;
    }
};

}  // namespace engine
