#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; its radius scales with the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    /// Local units; typical 0.5.
    float radius = 0.5f;

protected:
    Vec3 ShapeDims(const Vec3& absScale) const override;
    std::unique_ptr<btConvexShape> BuildShape(const Vec3& dims) const override;
    float InnerRadius(const Vec3& dims) const override;
    Vec3 WorldExtents(const Quat& rotation, const Vec3& absScale) const override;
};

}  // namespace engine
