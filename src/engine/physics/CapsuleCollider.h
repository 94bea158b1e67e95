#pragma once

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleAxis { X, Y, Z };

/// A capsule along one local axis.
class CapsuleCollider : public Collider {
public:
    /// Local units; typical 0.5.
    float radius = 0.5f;
    /// Full height including both caps, local units; never less than 2 x radius.
    float height = 2.f;
    CapsuleAxis axis = CapsuleAxis::Y;

protected:
    Vec3 ShapeDims(const Vec3& absScale) const override;
    std::unique_ptr<btConvexShape> BuildShape(const Vec3& dims) const override;
    float InnerRadius(const Vec3& dims) const override;
    Vec3 WorldExtents(const Quat& rotation, const Vec3& absScale) const override;
};

}  // namespace engine
