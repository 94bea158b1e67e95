#include "engine/path/Spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Length-table resolution: 16 chords per segment keep the fraction within a fraction of a percent
// of the true arc length on the bends of our boards.
constexpr int kSamplesPerSegment = 16;
// Points closer than this to their predecessor are the same point; a zero-length segment would
// have no direction.
constexpr float kSamePoint = 1e-6f;

// Hermite tangent at `p1` of the centripetal curve through p0, p1, p2, scaled to a unit parameter
// over the segment of knot length `d1`.
Vec3 CentripetalTangent(const Vec3& p0, const Vec3& p1, const Vec3& p2, float d0, float d1) {
    return (p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1;
}

float Knot(const Vec3& a, const Vec3& b) {
    return std::sqrt(glm::length(b - a));
}

}  // namespace

void Spline::SetPoints(std::vector<Vec3> localPoints) {
    mUseExplicit = !localPoints.empty();
    mExplicitPoints = std::move(localPoints);
    Rebuild();
}

void Spline::Refresh() {
    Rebuild();
}

std::size_t Spline::SourceCount() const {
    return mUseExplicit ? mExplicitPoints.size() : transform().children().size();
}

std::uint64_t Spline::SourceVersion() const {
    return mUseExplicit ? 0 : transform().childrenVersion();
}

// Compared by bits: the table was measured with exactly this scale.
bool Spline::ScaleChanged() const {
    const Vec3 scale = transform().lossyScale();
    return std::memcmp(&scale, &mScale, sizeof scale) != 0;
}

void Spline::EnsureCurrent() const {
    if (!mBuilt || SourceCount() != mSourceCount) {
        Rebuild();
        return;
    }
    // Moved points are looked for once a frame, not on every one of the many evaluations; a point
    // moved (even back) since the build bumps the version, and a rebuild from the same points
    // gives the same curve.
    const std::int64_t frame = Time::FrameCount();
    if (frame == mCheckedFrame) return;
    mCheckedFrame = frame;
    if (SourceVersion() != mSourceVersion || ScaleChanged()) Rebuild();
}

void Spline::GatherPoints(std::vector<Vec3>& out) const {
    out.clear();
    auto add = [&out](const Vec3& p) {
        if (out.empty() || glm::length(p - out.back()) > kSamePoint) out.push_back(p);
    };
    if (mUseExplicit) {
        for (const Vec3& p : mExplicitPoints)
            add(p);
    } else {
        for (const Transform* child : transform().children())
            add(child->localPosition());
    }
}

void Spline::Rebuild() const {
    GatherPoints(mPoints);
    BuildSegments();
    BuildArcTable(transform().lossyScale());
    mSourceVersion = SourceVersion();
    mSourceCount = SourceCount();
    mCheckedFrame = Time::FrameCount();
    mBuilt = true;
    if (mPoints.size() >= 2) mWarned = false;
}

void Spline::BuildSegments() const {
    mSegments.clear();
    const std::size_t n = mPoints.size();
    if (n < 2) return;
    // Past the ends the curve continues straight: phantom points mirror the neighbour.
    auto at = [this, n](std::ptrdiff_t i) {
        if (i < 0) return 2.f * mPoints[0] - mPoints[1];
        if (i >= static_cast<std::ptrdiff_t>(n)) return 2.f * mPoints[n - 1] - mPoints[n - 2];
        return mPoints[static_cast<std::size_t>(i)];
    };
    for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(n); ++i) {
        const Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const float d0 = Knot(p0, p1), d1 = Knot(p1, p2), d2 = Knot(p2, p3);
        const Vec3 m1 = d1 * CentripetalTangent(p0, p1, p2, d0, d1);
        const Vec3 m2 = d1 * CentripetalTangent(p1, p2, p3, d1, d2);
        mSegments.push_back({p1, m1, 3.f * (p2 - p1) - 2.f * m1 - m2, 2.f * (p1 - p2) + m1 + m2});
    }
}

void Spline::BuildArcTable(const Vec3& scale) const {
    mArc.clear();
    mScale = scale;
    float total = 0.f;
    for (const Segment& segment : mSegments) {
        for (int k = mArc.empty() ? 0 : 1; k <= kSamplesPerSegment; ++k) {
            const Vec3 p = segment.Point(static_cast<float>(k) / kSamplesPerSegment) * scale;
            if (!mArc.empty()) total += glm::length(p - mArc.back().point);
            mArc.push_back({total, p});
        }
    }
    mLength = total;
    BuildBuckets();
}

void Spline::BuildBuckets() const {
    mBuckets.clear();
    if (mArc.size() < 2) return;
    const std::size_t count = mArc.size();
    std::uint32_t k = 0;
    for (std::size_t b = 0; b < count; ++b) {
        const float start = mLength * static_cast<float>(b) / static_cast<float>(count);
        while (k + 2 < count && mArc[k + 1].length <= start)
            ++k;
        mBuckets.push_back(k);
    }
}

std::size_t Spline::SampleBefore(float s) const {
    const std::size_t last = mArc.size() - 2;
    const float perBucket = mLength > 0.f ? static_cast<float>(mBuckets.size()) / mLength : 0.f;
    const std::size_t b = std::min(static_cast<std::size_t>(s * perBucket), mBuckets.size() - 1);
    std::size_t k = mBuckets[b];
    while (k < last && mArc[k + 1].length <= s)
        ++k;
    return k;
}

Spline::CurvePoint Spline::LocalAt(float fraction) const {
    if (mSegments.empty()) {
        WarnIfEmpty();
        return {mPoints.empty() ? Vec3(0.f) : mPoints.front(), math::kForward};
    }
    const float s = std::clamp(fraction, 0.f, 1.f) * mLength;
    const std::size_t i = SampleBefore(s);
    const Segment& segment = mSegments[i / kSamplesPerSegment];
    const float t0 = static_cast<float>(i % kSamplesPerSegment) / kSamplesPerSegment;
    const float span = mArc[i + 1].length - mArc[i].length;
    const float want = s - mArc[i].length;
    float t = t0 + (span > 0.f ? std::clamp(want / span, 0.f, 1.f) : 0.f) / kSamplesPerSegment;
    // The parameter speed varies inside a sample, so one Newton step on the chord from the sample's
    // start puts the point where the table says, not just near it.
    const Vec3 derivative = segment.Derivative(t);
    const float speed = glm::length(derivative * mScale);
    if (speed > 1e-12f && span > 0.f) {
        const float error = glm::length(segment.Point(t) * mScale - mArc[i].point) - want;
        t = std::clamp(t - error / speed, t0, t0 + 1.f / kSamplesPerSegment);
    }
    // The derivative from before the step is within a hair of the final one.
    return {segment.Point(t), derivative};
}

void Spline::WarnIfEmpty() const {
    if (mWarned) return;
    mWarned = true;
    Log::Warning("Spline '" + gameObject().name + "' needs at least two control points");
}

Vec3 Spline::EvaluateLocal(float fraction) const {
    EnsureCurrent();
    return LocalAt(fraction).position;
}

bool Spline::PlacedAtTheOrigin() const {
    const Transform& own = transform();
    const std::uint64_t pose = own.poseVersion();
    if (pose == mChainPoseVersion && Transform::HierarchyVersion() == mChainHierarchyVersion)
        return mChainAtOrigin;
    mChainPoseVersion = pose;
    mChainHierarchyVersion = Transform::HierarchyVersion();
    mChainAtOrigin = true;
    for (const Transform* t = &own; t && mChainAtOrigin; t = t->parent())
        mChainAtOrigin = t->localPosition() == Vec3(0.f) && math::IsExactIdentity(t->localRotation()) &&
                         t->localScale() == Vec3(1.f);
    return mChainAtOrigin;
}

// Applies each level's scale, rotation and offset up the hierarchy: the same as the local-to-world
// matrix, without building and multiplying one 4x4 per level for a single point. Each level of a
// chain placed at the origin turns v into (1 * v + 0) + (+-0), which is v + 0 to the bit.
Vec3 Spline::PointToWorld(Vec3 p) const {
    if (math::IsFinite(p) && PlacedAtTheOrigin()) return p + Vec3(0.f);
    for (const Transform* t = &transform(); t; t = t->parent())
        p = t->localPosition() + math::TurnAndScale(t->localRotation(), t->localScale(), p);
    return p;
}

SplinePose Spline::ToWorld(const CurvePoint& local) const {
    if (math::IsFinite(local.position) && math::IsFinite(local.derivative) && PlacedAtTheOrigin())
        return {local.position + Vec3(0.f), local.derivative + Vec3(0.f)};
    SplinePose pose{local.position, local.derivative};
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const Quat rotation = t->localRotation();
        const Vec3 scale = t->localScale();
        pose.position = t->localPosition() + math::TurnAndScale(rotation, scale, pose.position);
        pose.tangent = math::TurnAndScale(rotation, scale, pose.tangent);
    }
    return pose;
}

Vec3 Spline::EvaluateWorld(float fraction) const {
    EnsureCurrent();
    return PointToWorld(LocalAt(fraction).position);
}

Vec3 Spline::TangentWorld(float fraction) const {
    return PoseWorld(fraction).tangent;
}

SplinePose Spline::PoseWorld(float fraction) const {
    EnsureCurrent();
    SplinePose pose = ToWorld(LocalAt(fraction));
    const float len = glm::length(pose.tangent);
    pose.tangent = len > 1e-12f ? pose.tangent / len : transform().forward();
    return pose;
}

float Spline::Length() const {
    EnsureCurrent();
    return mLength;
}

int Spline::ControlPointCount() const {
    EnsureCurrent();
    return static_cast<int>(mPoints.size());
}

}  // namespace engine
