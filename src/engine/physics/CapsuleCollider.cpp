/*
 * Turns a capsule's radius, height and axis into Bullet dimensions, which the shape, inner radius
 * and world extents all share.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {
int AxisIndex(CapsuleAxis axis) {
    return static_cast<int>(axis);
}
}  // namespace

// dims = (radius, length of the straight part, axis index).
Vec3 CapsuleCollider::ShapeDims(const Vec3& absScale) const {
    const int a = AxisIndex(axis);
    // The cap stays round under uneven scale by taking the larger cross-axis factor. For axis Y,
    // radius 0.5, height 2 and scale (2, 3, 1), the radius is 1, the height 6 and the result (1,
    // 4, 1).
    const float radial = std::max(absScale[(a + 1) % 3], absScale[(a + 2) % 3]);
    const float r = std::max(std::abs(radius) * radial, 0.001f);
    const float h = std::max(std::abs(height) * absScale[a], 2.f * r);
    return {r, h - 2.f * r, static_cast<float>(a)};
}

std::unique_ptr<btConvexShape> CapsuleCollider::BuildShape(const Vec3& dims) const {
    switch (static_cast<int>(dims.z)) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(dims.x, dims.y);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(dims.x, dims.y);
        default:
            return std::make_unique<btCapsuleShape>(dims.x, dims.y);
    }
}

float CapsuleCollider::InnerRadius(const Vec3& dims) const {
    return dims.x;
}

Vec3 CapsuleCollider::WorldExtents(const Quat& rotation, const Vec3& absScale) const {
    const Vec3 dims = ShapeDims(absScale);
    Vec3 along(0.f);
    along[AxisIndex(axis)] = 0.5f * dims.y;
    // The box around a capsule is its rotated half segment, made absolute, grown by the radius on
    // each axis.
    return glm::abs(rotation * along) + Vec3(dims.x);
}

}  // namespace engine
