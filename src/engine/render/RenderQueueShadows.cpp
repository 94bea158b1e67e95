// Soft shadows of the frame: each ball and each caster leaves a blurred rounded rectangle on the
// shadow receiver, the wall behind the board. One draw call of small quads; no shadow maps, which
// a software renderer could not afford.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

std::uint32_t Size(const auto& v) {
    return static_cast<std::uint32_t>(v.size());
}

// Lifted off the wall so that depth testing keeps the shadow in front of it.
constexpr float kLift = 0.02f;

}  // namespace

const MeshBounds& RenderQueue::BoundsOf(const Mesh& mesh) {
    auto& [version, bounds] = mBounds[mesh.id()];
    if (version != mesh.version()) {
        version = mesh.version();
        bounds = mesh.Bounds();
    }
    return bounds;
}

void RenderQueue::NoteShadowRoles(const SceneItems::Drawable& d) {
    const MeshRenderer& r = *d.renderer;
    if (r.material.Has(Material::kCastShadow)) mCasters.push_back({r.mesh.get(), d.world});
    if (!r.material.Has(Material::kReceiveShadows) || mReceiver.found) return;
    const Vec3 back = Vec3(d.world[2]);
    mReceiver.found = glm::length(back) > 1e-6f;
    if (!mReceiver.found) return;
    mReceiver.normal = -glm::normalize(back);
    mReceiver.right = glm::normalize(Vec3(d.world[0]));
    mReceiver.up = glm::normalize(Vec3(d.world[1]));
    const MeshBounds& b = BoundsOf(*r.mesh);
    const Vec3 face(b.Centre().x, b.Centre().y, b.min.z);
    mReceiver.point = Vec3(d.world * glm::vec4(face, 1.f)) + mReceiver.normal * kLift;
}

void RenderQueue::AddShadows(CameraPass& pass) {
    pass.shadows.first = Size(mFrame.shadows);
    if (mReceiver.found) {
        pass.shadowRight = mReceiver.right;
        pass.shadowUp = mReceiver.up;
        for (std::uint32_t i = pass.impostors.first; i < pass.impostors.first + pass.impostors.count; ++i) {
            const glm::vec4& ball = mFrame.billboards[i].centerSize;
            const float radius = ball.w * 0.5f;
            AddShadow(Vec3(ball), glm::vec2(radius), radius);
        }
        for (const Caster& c : mCasters) {
            const MeshBounds& b = BoundsOf(*c.mesh);
            const Vec3 half = b.Size() * 0.5f;
            // The caster's box seen along the wall's axes: the rectangle around its outline.
            glm::vec2 extent(0.f);
            for (int axis = 0; axis < 3; ++axis) {
                const Vec3 edge = Vec3(c.world[axis]) * half[axis];
                extent += glm::vec2(std::abs(glm::dot(edge, mReceiver.right)),
                                    std::abs(glm::dot(edge, mReceiver.up)));
            }
            AddShadow(Vec3(c.world * glm::vec4(b.Centre(), 1.f)), extent, std::min(extent.x, extent.y));
        }
    }
    pass.shadows.count = Size(mFrame.shadows) - pass.shadows.first;
}

// Thrown along the settings' direction onto the wall; farther from it, fainter, larger and softer.
void RenderQueue::AddShadow(const Vec3& centre, const glm::vec2& halfSize, float corner) {
    const RenderSettings& settings = RenderSettings::Current();
    const Vec3 dir = glm::normalize(settings.shadowDirection);
    const float towards = glm::dot(dir, mReceiver.normal);
    if (towards > -1e-3f) return;  // thrown along or away from the wall
    const float distance = glm::dot(mReceiver.point - centre, mReceiver.normal) / towards;
    if (distance <= 0.f || distance >= settings.shadowReach) return;  // behind the wall or too far
    const float fade = 1.f - distance / settings.shadowReach;
    const float blur = 0.25f * std::min(halfSize.x, halfSize.y) + 0.12f * distance;
    const Vec3 onWall = centre + dir * distance;
    const float grow = 0.03f * distance;
    mFrame.shadows.push_back({glm::vec4(onWall, settings.shadowStrength * fade),
                              glm::vec4(halfSize + glm::vec2(grow), corner + grow, blur)});
}

}  // namespace engine
