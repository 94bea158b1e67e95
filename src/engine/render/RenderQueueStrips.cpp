// Camera-dependent strips of the frame: trail ribbons and world texts.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

std::uint32_t Size(const auto& v) {
    return static_cast<std::uint32_t>(v.size());
}

// Sideways direction of a ribbon at a point: across its travel, in the plane facing the camera.
Vec3 RibbonSide(const Vec3& travel, const Vec3& toCamera, const Vec3& fallback) {
    // The cross product shrinks to zero when the point does not move or travels straight along the
    // view; dividing by that length would give no usable direction, hence the fallback.
    const Vec3 side = glm::cross(travel, toCamera);
    const float len = glm::length(side);
    return len > 1e-6f ? side / len : fallback;
}

// Corners must come in order around the quad, as both triangles share the diagonal from a to c.
void AddQuadIndices(std::vector<std::uint32_t>& out, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                    std::uint32_t d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Screen pixels one world unit spans at `point`, for a picture `height` pixels tall.
float PixelsPerUnit(const Camera& camera, const CameraPass& pass, const Vec3& point, int height) {
    const float h = static_cast<float>(height);
    // An orthographic size of 5 in a picture 1000 pixels tall gives 1000 / 10 = 100 pixels per
    // unit, at any depth.
    if (pass.orthographic) return h / (2.f * std::max(camera.orthographicSize, 1e-4f));
    // Points nearer than the near plane, or behind the eye, count as lying on it, which keeps the
    // divisor from reaching zero or going negative.
    const float depth = std::max(glm::dot(point - pass.eye, pass.forward), camera.nearClip);
    // With a 90 degree field of view, depth 10 and 1000 pixels, this is 1000 / (2 * 10 * 1) = 50.
    return h / (2.f * depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
}

}  // namespace

void RenderQueue::AddTrails(const Camera& camera, CameraPass& pass) {
    pass.trailIndices.first = Size(mFrame.colorIndices);
    const double now = Time::GameTime();
    for (const auto& item : mItems.trails) {
        const TrailRenderer& trail = *item.component;
        const auto& pts = trail.points();
        if (pts.size() < 2 || !camera.DrawsLayer(item.layer)) continue;
        const auto base = Size(mFrame.colorVertices);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // Travel runs from the previous point to the next, which smooths the bends; the two
            // end points have one neighbour and use themselves as the other.
            const Vec3 travel =
                pts[std::min(i + 1, pts.size() - 1)].position - pts[i > 0 ? i - 1 : 0].position;
            const Vec3 toCamera = pass.orthographic ? -pass.forward : pass.eye - pts[i].position;
            const float age = trail.AgeFraction(pts[i], now);
            // Half the width goes to each side of the point, so the ribbon is as wide as the mix
            // of start and end width at this age.
            const Vec3 side = RibbonSide(travel, toCamera, pass.right) *
                              (0.5f * glm::mix(trail.startWidth, trail.endWidth, age));
            const glm::vec4 color = glm::mix(trail.startColor, trail.endColor, age);
            mFrame.colorVertices.push_back({pts[i].position - side, color});
            mFrame.colorVertices.push_back({pts[i].position + side, color});
        }
        for (std::uint32_t i = 0; i + 1 < Size(pts); ++i) {
            // Point i owns vertices base + 2i and base + 2i + 1. With base 10 and three points the
            // quads are 10, 11, 13, 12 and 12, 13, 15, 14.
            const std::uint32_t v = base + 2 * i;
            AddQuadIndices(mFrame.colorIndices, v, v + 1, v + 3, v + 2);
        }
    }
    pass.trailIndices.count = Size(mFrame.colorIndices) - pass.trailIndices.first;
}

void RenderQueue::AddTexts(const Camera& camera, CameraPass& pass) {
    pass.textIndices.first = Size(mFrame.textIndices);
    for (const SceneItems::Text& item : mItems.texts) {
        // A text faded out (an earning text at the end of its life) costs nothing.
        if (!camera.DrawsLayer(item.layer) || item.text->text.empty() || item.text->color.a <= 0.f) continue;
        TextMesh& text = *item.text;
        // The layout is asked for at the size the text has on this camera's screen, so the same
        // text can get another layout in another pass.
        const float emPixels = text.fontSize * math::MaxAxisScale(item.world) *
                               PixelsPerUnit(camera, pass, Vec3(item.world[3]), mFrame.height);
        const TextLayout& layout = text.Layout(emPixels);
        const glm::vec2 offset = text.AlignmentOffset();
        const float scale = text.WorldPerPixel();
        auto place = [&](float x, float y) {
            return Vec3(item.world * glm::vec4((x + offset.x) * scale, (y + offset.y) * scale, 0.f, 1.f));
        };
        for (const GlyphQuad& g : layout.glyphs) {
            const auto v = Size(mFrame.textVertices);
            // The quad's p0.y edge takes uv1.y and its p1.y edge uv0.y: the vertical texture
            // coordinate runs against the text's y.
            mFrame.textVertices.push_back({place(g.p0.x, g.p0.y), {g.uv0.x, g.uv1.y}, text.color});
            mFrame.textVertices.push_back({place(g.p1.x, g.p0.y), {g.uv1.x, g.uv1.y}, text.color});
            mFrame.textVertices.push_back({place(g.p1.x, g.p1.y), {g.uv1.x, g.uv0.y}, text.color});
            mFrame.textVertices.push_back({place(g.p0.x, g.p1.y), {g.uv0.x, g.uv0.y}, text.color});
            AddQuadIndices(mFrame.textIndices, v, v + 1, v + 2, v + 3);
        }
    }
    pass.textIndices.count = Size(mFrame.textIndices) - pass.textIndices.first;
    // Set only when this pass has text, so a later camera without any leaves an earlier camera's
    // atlas in place.
    if (pass.textIndices.count > 0) mFrame.textAtlas = &FontLibrary::Instance().Atlas();
}

}  // namespace engine
