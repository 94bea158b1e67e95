#include "engine/ui/UiShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace engine::shapes {

int CornerSegments(float pixels) {
    return std::clamp(static_cast<int>(std::ceil(pixels / 3.f)), 2, 16);
}

void Rect(const UiRect& r, UiPolygon& out) {
    out.count = 0;
    out.Add(r.min);
    out.Add({r.max.x, r.min.y});
    out.Add(r.max);
    out.Add({r.min.x, r.max.y});
}

void RoundedRect(const UiRect& r, float radius, int segments, UiPolygon& out) {
    radius = std::min(radius, 0.5f * std::min(std::abs(r.width()), std::abs(r.height())));
    if (radius <= 0.f) {
        Rect(r, out);
        return;
    }
    out.count = 0;
    // Corner centres counter-clockwise from bottom-right, each sweeping a quarter turn.
    const Vec2 centres[4] = {{r.max.x - radius, r.min.y + radius},
                             {r.max.x - radius, r.max.y - radius},
                             {r.min.x + radius, r.max.y - radius},
                             {r.min.x + radius, r.min.y + radius}};
    constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -kQuarter + kQuarter * static_cast<float>(corner);
        for (int i = 0; i <= segments; ++i) {
            const float a = start + kQuarter * static_cast<float>(i) / static_cast<float>(segments);
            out.Add(centres[corner] + radius * Vec2(std::cos(a), std::sin(a)));
        }
    }
}

void ClipHalfPlane(const UiPolygon& in, Vec2 point, Vec2 normal, UiPolygon& out) {
    out.count = 0;
    for (int i = 0; i < in.count; ++i) {
        const Vec2 a = in.points[i];
        const Vec2 b = in.points[(i + 1) % in.count];
        const float da = glm::dot(a - point, normal);
        const float db = glm::dot(b - point, normal);
        if (da >= 0.f) out.Add(a);
        if ((da >= 0.f) != (db >= 0.f)) out.Add(a + (b - a) * (da / (da - db)));
    }
}

Vec2 UvMap::operator()(Vec2 p) const {
    const Vec2 size = rect.size();
    const float tx = size.x != 0.f ? (p.x - rect.min.x) / size.x : 0.f;
    const float ty = size.y != 0.f ? (p.y - rect.min.y) / size.y : 0.f;
    return {uvRect.x + tx * (uvRect.z - uvRect.x), uvRect.w - ty * (uvRect.w - uvRect.y)};
}

namespace {

void FanIndices(int count, std::uint32_t base, std::vector<std::uint32_t>& out) {
    for (int i = 1; i + 1 < count; ++i) {
        out.push_back(base);
        out.push_back(base + static_cast<std::uint32_t>(i));
        out.push_back(base + static_cast<std::uint32_t>(i + 1));
    }
}

void BalancedIndices(int count, std::uint32_t base, std::vector<std::uint32_t>& out) {
    if (count < 3) return;
    // Chains of the outline still to close, each as its first and last corner.
    std::array<std::pair<int, int>, UiPolygon::kCapacity> pending;
    int open = 0;
    const int third = count / 3, twoThirds = 2 * count / 3;
    auto triangle = [&](int a, int b, int c) {
        out.push_back(base + static_cast<std::uint32_t>(a));
        out.push_back(base + static_cast<std::uint32_t>(b));
        out.push_back(base + static_cast<std::uint32_t>(c));
    };
    triangle(0, third, twoThirds);
    pending[open++] = {0, third};
    pending[open++] = {third, twoThirds};
    pending[open++] = {twoThirds, count};
    while (open > 0) {
        const auto [first, last] = pending[--open];
        if (last - first < 2) continue;
        const int middle = (first + last) / 2;
        triangle(first, middle, last % count);
        pending[open++] = {first, middle};
        pending[open++] = {middle, last};
    }
}

}  // namespace

void EmitPolygon(UiDrawList& list, const UiPolygon& polygon, const glm::vec4& color,
                 const TextureImage* texture, const UvMap& uv, const glm::vec4* clip) {
    if (polygon.count < 3) return;
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    for (int i = 0; i < polygon.count; ++i)
        list.vertices.push_back({polygon.points[i], uv(polygon.points[i]), color});
    list.BeginCommand(texture, clip);
    // A fan of a rounded panel is all slivers from one corner across the panel: a rasteriser shades
    // every 4x4 block a triangle touches, so a block in the middle is shaded once per sliver. Closing
    // the outline from the middle out gives big triangles inside and small ones along the rim, over
    // the same pixels. A plain colour reads the same from any triangle; textured shapes keep the fan,
    // whose texture coordinates are interpolated as they always were.
    if (texture)
        FanIndices(polygon.count, base, list.indices);
    else
        BalancedIndices(polygon.count, base, list.indices);
    list.commands.back().indexCount += static_cast<std::uint32_t>(3 * (polygon.count - 2));
}

void EmitRadial(UiDrawList& list, const UiPolygon& polygon, Vec2 center, float startDegrees, float fraction,
                bool clockwise, const glm::vec4& color, const TextureImage* texture, const UvMap& uv,
                const glm::vec4* clip) {
    fraction = std::clamp(fraction, 0.f, 1.f);
    if (fraction >= 1.f) {
        EmitPolygon(list, polygon, color, texture, uv, clip);
        return;
    }
    // The sweep is cut into wedges of at most a quarter turn: each is the meeting of two half
    // planes, so every piece stays convex.
    const float direction = clockwise ? 1.f : -1.f;
    float remaining = 360.f * fraction;
    float from = startDegrees;
    UiPolygon half, piece;
    while (remaining > 1e-3f) {
        const float sweep = std::min(remaining, 90.f);
        const float to = from + direction * sweep;
        // Angles measured clockwise from up: the direction is (sin, cos).
        const Vec2 a(std::sin(glm::radians(from)), std::cos(glm::radians(from)));
        const Vec2 b(std::sin(glm::radians(to)), std::cos(glm::radians(to)));
        // Inside the wedge: on the sweep side of ray a and on the back side of ray b.
        const Vec2 na = direction * Vec2(a.y, -a.x);
        const Vec2 nb = -direction * Vec2(b.y, -b.x);
        ClipHalfPlane(polygon, center, na, half);
        ClipHalfPlane(half, center, nb, piece);
        EmitPolygon(list, piece, color, texture, uv, clip);
        remaining -= sweep;
        from = to;
    }
}

}  // namespace engine::shapes
