#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {
// Bullet keeps a box's outer size and rounds its edges by the margin; thin boards need a margin
// well below their thickness.
constexpr float kMaxMargin = 0.04f;
constexpr float kMinHalfSize = 0.001f;
}  // namespace

Vec3 BoxCollider::ShapeDims(const Vec3& absScale) const {
    return glm::max(0.5f * glm::abs(size) * absScale, Vec3(kMinHalfSize));
}

std::unique_ptr<btConvexShape> BoxCollider::BuildShape(const Vec3& dims) const {
    auto shape = std::make_unique<btBoxShape>(bullet::ToBt(dims));
    shape->setMargin(std::min(kMaxMargin, 0.5f * InnerRadius(dims)));
    return shape;
}

float BoxCollider::InnerRadius(const Vec3& dims) const {
    return std::min({dims.x, dims.y, dims.z});
}

Vec3 BoxCollider::WorldExtents(const Quat& rotation, const Vec3& absScale) const {
    const glm::mat3 r = glm::mat3_cast(rotation);
    const Vec3 half = 0.5f * glm::abs(size) * absScale;
    return glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z;
}

}  // namespace engine
