/*
 * Reduces each enabled mesh to its local box and transforms the eight corners, so a rotated
 * renderer yields a rotated box.
 */
#include "engine/render/RendererBounds.h"

#include <limits>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void RendererBoxCorners(const GameObject& root, std::vector<Vec3>& out) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(false)) {
        if (!renderer->enabled() || !renderer->mesh || renderer->mesh->vertices.empty()) continue;
        // Starts inverted so that the first vertex sets both ends; the empty check above keeps
        // these infinities out of the result.
        Vec3 lo{kInf}, hi{-kInf};
        for (const MeshVertex& v : renderer->mesh->vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        const Mat4& toWorld = renderer->transform().localToWorldMatrix();
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i pick x, y and z: i = 5 gives (hi.x, lo.y, hi.z).
            const Vec3 local((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
            out.push_back(Vec3(toWorld * glm::vec4(local, 1.f)));
        }
    }
}

}  // namespace engine
