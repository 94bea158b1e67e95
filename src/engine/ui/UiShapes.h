#pragma once

#include <array>

#include <glm/vec4.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

class UiDrawList;
struct TextureImage;

/// A convex outline, counter-clockwise, with room for rounded corners and a few clip cuts.
struct UiPolygon {
    static constexpr int kCapacity = 96;
    std::array<Vec2, kCapacity> points;
    int count = 0;
    void Add(Vec2 p) {
        if (count < kCapacity) points[count++] = p;
    }
};

namespace shapes {

/// Corner segments for a radius of `pixels` on screen: smooth without wasting triangles.
int CornerSegments(float pixels);
void Rect(const UiRect& r, UiPolygon& out);
/// Rounded rectangle; the radius is clamped to half the shorter side.
void RoundedRect(const UiRect& r, float radius, int segments, UiPolygon& out);
/// Keeps the side where dot(p - point, normal) >= 0.
void ClipHalfPlane(const UiPolygon& in, Vec2 point, Vec2 normal, UiPolygon& out);

/// Maps positions inside `rect` to texture coordinates of `uvRect` (u0, v0 top-left; u1, v1
/// bottom-right, as TextureImage rows run top to bottom).
struct UvMap {
    UiRect rect;
    glm::vec4 uvRect{0.f, 0.f, 1.f, 1.f};
    Vec2 operator()(Vec2 p) const;
};

/// Appends a convex polygon: a plain one closed from the middle out (few slivers), a textured one
/// as a triangle fan.
void EmitPolygon(UiDrawList& list, const UiPolygon& polygon, const glm::vec4& color,
                 const TextureImage* texture, const UvMap& uv, const glm::vec4* clip);

/// Appends the piece of `polygon` inside the clockwise sweep of `fraction` of a turn around
/// `center`, starting at `startDegrees` (0 = up, 90 = right).
void EmitRadial(UiDrawList& list, const UiPolygon& polygon, Vec2 center, float startDegrees, float fraction,
                bool clockwise, const glm::vec4& color, const TextureImage* texture, const UvMap& uv,
                const glm::vec4* clip);

}  // namespace shapes
}  // namespace engine
