/*
 * Turns waypoints into a curve that is sampled by travelled distance. Build has to run before
 * Evaluate: it measures the speed at each sample and sums the speeds into cumulative lengths.
 * Evaluate inverts that, from fraction to distance to curve parameter, and PointAt gives the
 * position. Both must assume the same speed change inside a sample, so their formulas belong
 * together.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenPath::Build(std::span<const Vec3> points, PathType type, int resolution) {
    mPoints.assign(points.begin(), points.end());
    mType = type;
    mResolution = std::max(1, resolution);
    mSegments = std::max(0, static_cast<int>(mPoints.size()) - 1);
    const int samples = mSegments * mResolution;
    mLengths.assign(static_cast<std::size_t>(samples) + 1, 0.f);
    mSpeeds.assign(static_cast<std::size_t>(samples) + 1, 0.f);
    // With no point or a single one the tables hold one zero, so Length is 0 and Evaluate answers
    // from mPoints alone.
    if (mSegments == 0) return;
    const float step = 1.f / static_cast<float>(mResolution);
    const bool linear = mType == PathType::Linear;
    for (int i = 0; i <= samples; ++i) {
        // A linear path changes speed at each waypoint: it keeps, per sample, the speed inside it.
        const float u = static_cast<float>(i) * step;
        // At a waypoint VelocityAt already answers for the next segment, hence the half step back:
        // with resolution 10, sample 10 reads u = 0.95, still in segment 0.
        mSpeeds[i] = glm::length(VelocityAt(linear ? std::max(0.f, u - 0.5f * step) : u));
    }
    for (int i = 1; i <= samples; ++i) {
        const float speedBefore = linear ? mSpeeds[i] : mSpeeds[i - 1];
        mLengths[i] = mLengths[i - 1] + 0.5f * (speedBefore + mSpeeds[i]) * step;
    }
}

Vec3 TweenPath::Evaluate(float fraction) const {
    if (mSegments == 0) return mPoints.empty() ? Vec3(0.f) : mPoints.front();
    if (fraction >= 1.f) return mPoints.back();
    if (fraction <= 0.f) return mPoints.front();
    const float distance = fraction * Length();
    // First sample at or past the distance, then the parameter inside it from a speed that
    // changes linearly across the sample: distance = v0 t + (v1 - v0) t^2 / (2 h).
    const auto it = std::lower_bound(mLengths.begin() + 1, mLengths.end(), distance);
    const auto i = static_cast<int>(std::min<std::ptrdiff_t>(it - mLengths.begin(), mLengths.size() - 1));
    const float h = 1.f / static_cast<float>(mResolution);
    const float d = std::max(0.f, distance - mLengths[i - 1]);
    const float v0 = mType == PathType::Linear ? mSpeeds[i] : mSpeeds[i - 1];
    const float a = (mSpeeds[i] - v0) / (2.f * h);
    const float root = std::sqrt(std::max(0.f, v0 * v0 + 4.f * a * d));
    // This form of the root never divides by a, which is 0 at constant speed. With h = 0.1, v0 = 2
    // and an end speed of 4, a is 10; the whole sample, d = 0.3, gives root 4 and t = 0.6 / 6 =
    // 0.1, which is h.
    const float t = v0 + root > 0.f ? 2.f * d / (v0 + root) : 0.f;
    return PointAt(static_cast<float>(i - 1) * h + std::min(t, h));
}

Vec3 TweenPath::PointAt(float u) const {
    // At u = mSegments the clamp keeps the last segment with t = 1, its end point, instead of
    // reading past the points.
    const int segment = std::clamp(static_cast<int>(u), 0, mSegments - 1);
    const float t = std::clamp(u - static_cast<float>(segment), 0.f, 1.f);
    if (mType == PathType::Linear) return glm::mix(mPoints[segment], mPoints[segment + 1], t);
    return CatmullRom(segment, t);
}

Vec3 TweenPath::VelocityAt(float u) const {
    const int segment = std::clamp(static_cast<int>(u), 0, mSegments - 1);
    const float t = std::clamp(u - static_cast<float>(segment), 0.f, 1.f);
    const Vec3& p1 = mPoints[segment];
    const Vec3& p2 = mPoints[segment + 1];
    if (mType == PathType::Linear) return p2 - p1;
    Vec3 p0, p3;
    Neighbours(segment, p0, p3);
    // Derivative of the polynomial in CatmullRom; if one changes without the other, the length
    // table no longer fits the curve.
    return 0.5f * ((p2 - p0) + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * (2.f * t) +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * (3.f * t * t));
}

void TweenPath::Neighbours(int segment, Vec3& p0, Vec3& p3) const {
    const Vec3& p1 = mPoints[segment];
    const Vec3& p2 = mPoints[segment + 1];
    // Mirrored neighbours at the ends keep the end tangents pointing along the first/last segment.
    p0 = segment > 0 ? mPoints[segment - 1] : 2.f * p1 - p2;
    p3 = segment + 1 < mSegments ? mPoints[segment + 2] : 2.f * p2 - p1;
}

Vec3 TweenPath::CatmullRom(int segment, float t) const {
    const Vec3& p1 = mPoints[segment];
    const Vec3& p2 = mPoints[segment + 1];
    Vec3 p0, p3;
    Neighbours(segment, p0, p3);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

}  // namespace engine
