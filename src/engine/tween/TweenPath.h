#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/PathType.h"

namespace engine {

/// A curve through points, walked at constant speed: a table of `resolution` samples per segment
/// maps a travelled fraction of the length to the curve parameter. Each sample keeps the curve's
/// speed too, so the parameter inside a sample follows the speed change instead of a straight
/// line (which left a wobble of several percent on long Catmull-Rom segments between short ones).
/// Building it again reuses its memory, so a reused tween record does not allocate.
class TweenPath {
public:
    /// Needs at least two points; `resolution` below 1 is taken as 1.
    void Build(std::span<const Vec3> points, PathType type, int resolution);
    /// The point `fraction` (clamped to 0..1) of the length along the curve.
    Vec3 Evaluate(float fraction) const;
    float Length() const { return mLengths.empty() ? 0.f : mLengths.back(); }

private:
    /// The curve at parameter `u` in [0, segments]: segment floor(u), local parameter fract(u).
    Vec3 PointAt(float u) const;
    /// Derivative of the curve by `u` (units per parameter unit).
    Vec3 VelocityAt(float u) const;
    void Neighbours(int segment, Vec3& p0, Vec3& p3) const;
    Vec3 CatmullRom(int segment, float t) const;

    std::vector<Vec3> mPoints;
    std::vector<float> mLengths;  // cumulative length at each sample, first 0
    std::vector<float> mSpeeds;   // |d curve / d parameter| at each sample
    PathType mType = PathType::CatmullRom;
    int mSegments = 0;
    int mResolution = 1;
};

}  // namespace engine
