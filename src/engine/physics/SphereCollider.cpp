/*
 * Folds radius and scale into one world radius, repeated on all three axes.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {

Vec3 SphereCollider::ShapeDims(const Vec3& absScale) const {
    // Radius -0.5 at scale (1, 2, 3) gives 1.5; a zero radius is raised to 0.001.
    return Vec3(std::max(std::abs(radius) * std::max({absScale.x, absScale.y, absScale.z}), 0.001f));
}

std::unique_ptr<btConvexShape> SphereCollider::BuildShape(const Vec3& dims) const {
    return std::make_unique<btSphereShape>(dims.x);
}

float SphereCollider::InnerRadius(const Vec3& dims) const {
    return dims.x;
}

Vec3 SphereCollider::WorldExtents(const Quat&, const Vec3& absScale) const {
    // Turning a sphere leaves its extents unchanged, so the rotation is ignored.
    return ShapeDims(absScale);
}

}  // namespace engine
