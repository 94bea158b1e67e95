/*
 * Adds speed times the frame time to its own copy of the angles and writes that copy back, so the
 * turn rate does not depend on the frame rate.
 */
#include "world/RotateProxy.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Kiln {

void RotateProxy::LoadFields(const engine::FieldReader& fields) {
    speed = fields.Vec3("speed", speed);
}

void RotateProxy::OnEnable() {
    // Enabling again continues from the object's present angles, not from the last ones kept here.
    mEuler = transform().localEulerAngles();
}

void RotateProxy::Update() {
    mEuler += speed * engine::Time::DeltaTime();
    transform().SetLocalEulerAngles(mEuler);
}

}  // namespace Kiln
