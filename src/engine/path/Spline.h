#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A world-space point on a path with its unit direction of travel.
struct SplinePose {
    Vec3 position{0.f};
    Vec3 tangent{math::kForward};
};

/// A Catmull-Rom path (centripetal, so uneven point spacing gives no loops or cusps) through its
/// control points: its child transforms in sibling order, or an explicit list of local points.
/// Positions along it are fractions of its arc length, 0 at the first point and 1 at the last, so
/// equal steps of fraction are equal distances. Every evaluation goes through the spline's current
/// transform, so a path on a rotating board stays on the board.
///
/// The curve is rebuilt when the control points change: SetPoints rebuilds at once; moved child
/// points are noticed on the first evaluation of each frame (call Refresh to see them sooner).
class Spline : public Component {
public:
    /// Uses these points (in the spline's local space) instead of the children; an empty list hands
    /// the control points back to the children.
    void SetPoints(std::vector<Vec3> localPoints);
    /// Rebuilds the curve and its length table from the current control points now.
    void Refresh();

    /// World position at `fraction` of the arc length (clamped to 0..1).
    Vec3 EvaluateWorld(float fraction) const;
    /// Unit world direction of travel at `fraction`.
    Vec3 TangentWorld(float fraction) const;
    /// Position and direction together, for the price of one transform lookup.
    SplinePose PoseWorld(float fraction) const;
    /// Position at `fraction` in the spline's local space.
    Vec3 EvaluateLocal(float fraction) const;
    /// Arc length in world units (the spline's scale included). 0 with fewer than two points.
    float Length() const;
    /// Distinct control points the curve runs through (repeated neighbours count once).
    int ControlPointCount() const;

private:
    struct Segment {
        Vec3 a, b, c, d;  // p(t) = a + b t + c t^2 + d t^3 for t in [0, 1]
        Vec3 Point(float t) const { return a + t * (b + t * (c + t * d)); }
        Vec3 Derivative(float t) const { return b + t * (2.f * c + 3.f * t * d); }
    };
    struct CurvePoint {
        Vec3 position;
        Vec3 derivative;
    };

    void EnsureCurrent() const;
    void Rebuild() const;
    void GatherPoints(std::vector<Vec3>& out) const;
    /// Changes whenever a child point moves or the children change; 0 for explicit points (only
    /// SetPoints changes those, and it rebuilds).
    std::uint64_t SourceVersion() const;
    bool ScaleChanged() const;
    std::size_t SourceCount() const;
    void BuildSegments() const;
    void BuildArcTable(const Vec3& scale) const;
    void BuildBuckets() const;
    /// Index of the table sample at or before world length `s`.
    std::size_t SampleBefore(float s) const;
    /// Local point and derivative at `fraction` of the arc length.
    CurvePoint LocalAt(float fraction) const;
    void WarnIfEmpty() const;
    /// The local point and derivative carried into world space through every parent.
    SplinePose ToWorld(const CurvePoint& local) const;
    Vec3 PointToWorld(Vec3 local) const;
    /// True when every level from this object up has no offset, no turn and a scale of one, as
    /// of now: carrying a finite vector up the chain then only adds zero to it.
    bool PlacedAtTheOrigin() const;

    std::vector<Vec3> mExplicitPoints;
    bool mUseExplicit = false;

    mutable std::vector<Vec3> mPoints;
    mutable std::vector<Segment> mSegments;
    struct ArcSample {
        float length;  // world length from the start
        Vec3 point;    // local point times the table's scale
    };
    mutable std::vector<ArcSample> mArc;  // kSamplesPerSegment samples of t per segment
    // For equal slices of the length, the sample at or before each slice's start: a lookup in
    // constant time instead of a search.
    mutable std::vector<std::uint32_t> mBuckets;
    mutable float mLength = 0.f;
    mutable Vec3 mScale{1.f};  // the lossy scale the table was measured with
    mutable std::uint64_t mSourceVersion = 0;
    mutable std::size_t mSourceCount = 0;
    mutable std::int64_t mCheckedFrame = -1;
    mutable bool mBuilt = false;
    // The chain's poses PlacedAtTheOrigin last looked at, and what it found.
    mutable std::uint64_t mChainPoseVersion = ~std::uint64_t{0};
    mutable std::uint64_t mChainHierarchyVersion = 0;
    mutable bool mChainAtOrigin = false;
    mutable bool mWarned = false;
};

}  // namespace engine
