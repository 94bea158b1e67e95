#pragma once

#include "engine/path/Spline.h"
#include "engine/path/SplineFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Kiln {

// The engine's physics and path components know no template fields; these read theirs, so boards
// and balls can be authored as data. They register under the engine's own type names.

class AuthoredRigidbody : public engine::Rigidbody {
public:
    void LoadFields(const engine::FieldReader& fields) override;
};

class AuthoredBoxCollider : public engine::BoxCollider {
public:
    void LoadFields(const engine::FieldReader& fields) override;
};

class AuthoredSphereCollider : public engine::SphereCollider {
public:
    void LoadFields(const engine::FieldReader& fields) override;
};

/// A path through its child points; the follower has no fields but must be nameable.
class AuthoredSpline : public engine::Spline {};
class AuthoredSplineFollower : public engine::SplineFollower {};

}  // namespace Kiln
