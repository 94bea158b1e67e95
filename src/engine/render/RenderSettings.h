#pragma once

#include <glm/vec3.hpp>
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
    /// Soft shadows that balls (sphere impostors) and casters (Material::kCastShadow) leave on the
    /// shadow receiver (Material::kReceiveShadows): thrown along `shadowDirection` (world, need not
    /// be unit length), `shadowStrength` opaque where the caster touches the wall, fading out and
    /// blurring up to `shadowReach` world units away from it.
    glm::vec3 shadowDirection{0.1f, -0.18f, 1.f};
    glm::vec3 shadowColor{0.22f, 0.12f, 0.2f};
    float shadowStrength = 0.34f;
    float shadowReach = 9.f;
    /// How much a background darkens towards the corners of the screen, 0 (none) to 1.
    float vignette = 0.18f;

    static RenderSettings& Current() {
        static RenderSettings settings;
        return settings;
    }
};

}  // namespace engine
