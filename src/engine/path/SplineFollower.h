#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Spline;

/// Moves its object along a Spline at a speed in world units per second of scaled time, placing
/// it (and by default turning its forward along the path) every frame. It updates before ordinary
/// components, so game logic in the same frame sees where the object got to.
///
/// The position is a fraction of the path's arc length, clamped to 0..1: at 1 the follower stays
/// at the end and the owner decides what comes next. Without a path it moves nothing, so other
/// movers (scripts, physics) may own the object meanwhile.
class SplineFollower : public Component {
public:
    /// The path followed, or nullptr. The caller clears it before the path's object is destroyed.
    Spline* spline() const { return mSpline; }
    /// Switches path (or none), keeping the position fraction.
    void SetSpline(Spline* spline) { mSpline = spline; }

    /// World units per second along the path; negative runs back towards 0.
    float speed() const { return mSpeed; }
    void SetSpeed(float unitsPerSecond) { mSpeed = unitsPerSecond; }

    /// Fraction of the path's length, 0 at the start, 1 at the end.
    float position() const { return mPosition; }
    /// Clamped to 0..1; the object is placed on the next Update (or at once with Apply).
    void SetPosition(float fraction);

    /// Turn the object's forward along the path's tangent (up follows the path's own up).
    bool orientToTangent = true;

    /// Places (and turns) the object at the current position without advancing.
    void Apply();
    /// Moves on by speed x Time::DeltaTime() and places the object.
    void Advance();

    /// The owner calls Advance itself (in step with other work) instead of every Update.
    bool drivenByOwner = false;

    bool UpdatesEarly() const override { return true; }
    void Update() override;

private:
    Spline* mSpline = nullptr;
    float mSpeed = 0.f;
    float mPosition = 0.f;
};

}  // namespace engine
