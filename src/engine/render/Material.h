#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

namespace engine {

/// Colour and a few switches; that is all the look needs. Objects that differ only in colour still
/// share one draw call, since the colour travels with each instance.
struct Material {
    enum Flags : std::uint32_t {
        kUnlit = 1u << 0,           // colour as is, no light
        kTransparent = 1u << 1,     // alpha blended, drawn after the opaque objects, no depth write
        kFlat = 1u << 2,            // one normal per triangle (faceted look), whatever the mesh normals
        kDoubleSided = 1u << 3,     // both faces drawn (ribbons, quads seen from behind)
        kCastShadow = 1u << 4,      // leaves a soft shadow on the shadow receiver behind it
        kReceiveShadows = 1u << 5,  // its -Z face is the wall that shadows of balls and casters fall on
        kSoft = 1u << 6,
        kGlossy = 1u << 7,  // a rim that darkens and a highlight; balls get it whichever way drawn // soft
                            // shading across the mesh: darker at its foot, back and sides
    };

    glm::vec4 color{1.f};  // straight RGBA, 0..1
    std::uint32_t flags = 0;

    bool Has(Flags f) const { return (flags & f) != 0; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine
