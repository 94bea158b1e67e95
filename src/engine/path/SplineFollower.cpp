/*
 * Advances a clamped arc-length fraction and places the object at the spline's pose there.
 */
#include "engine/path/SplineFollower.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/path/Spline.h"
#include "engine/scene/Transform.h"

namespace engine {

void SplineFollower::SetPosition(float fraction) {
    mPosition = std::clamp(fraction, 0.f, 1.f);
}

void SplineFollower::Update() {
    if (!drivenByOwner) Advance();
}

void SplineFollower::Advance() {
    if (!mSpline) return;
    const float length = mSpline->Length();
    // Dividing by the length turns distance into a fraction: speed 2 for 0.5 s on a length of 10
    // adds 0.1. A zero-length path skips this but still places the object.
    if (length > 0.f) SetPosition(mPosition + mSpeed * Time::DeltaTime() / length);
    Apply();
}

void SplineFollower::Apply() {
    if (!mSpline) return;
    const SplinePose pose = mSpline->PoseWorld(mPosition);
    Transform& t = transform();
    t.SetPosition(pose.position);
    if (orientToTangent) t.SetRotation(math::LookRotation(pose.tangent, mSpline->transform().up()));
}

}  // namespace engine
