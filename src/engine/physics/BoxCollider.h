#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An oriented box.
class BoxCollider : public Collider {
public:
    /// Full edge lengths in local units.
    Vec3 size{1.f};

protected:
    Vec3 ShapeDims(const Vec3& absScale) const override;
    std::unique_ptr<btConvexShape> BuildShape(const Vec3& dims) const override;
    float InnerRadius(const Vec3& dims) const override;
    Vec3 WorldExtents(const Quat& rotation, const Vec3& absScale) const override;
};

}  // namespace engine
