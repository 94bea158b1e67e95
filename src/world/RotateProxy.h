#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Kiln {

/// A constant spinner for decoration: turns its object's local angles by `speed` every second.
class RotateProxy : public engine::Component {
public:
    /// Degrees per second about x, y and z.
    engine::Vec3 speed{0.f};

    void LoadFields(const engine::FieldReader& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    // The angles are kept here: read back from the rotation they would flip past 90 degrees of x.
    engine::Vec3 mEuler{0.f};
};

}  // namespace Kiln
