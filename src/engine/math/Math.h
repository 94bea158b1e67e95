#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// World convention: Y up, +Z forward, +X right (left-handed). Rotations compose as in the game's
/// numbers: Euler angles in degrees, applied Z first, then X, then Y (extrinsic).
namespace math {

inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};

/// Rotation from Euler angles in degrees (Z, then X, then Y).
Quat FromEuler(const Vec3& degrees);
/// Euler angles in degrees of `q`, each in [0, 360).
Vec3 ToEuler(const Quat& q);
/// Rotation of `degrees` about `axis` (need not be normalised; a zero axis gives identity).
Quat AngleAxis(float degrees, const Vec3& axis);
/// Rotation that turns +Z to `forward` with +Y as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// True for w exactly 1 and x, y, z exactly +0 (a -0 turns the signs of zeros differently).
inline bool IsExactIdentity(const Quat& q) {
    return q.w == 1.f && (std::bit_cast<std::uint32_t>(q.x) | std::bit_cast<std::uint32_t>(q.y) |
                          std::bit_cast<std::uint32_t>(q.z)) == 0u;
}

inline bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// `q * v` to the bit. Most turns in our scenes are the identity (paths, boards and the camera's
/// parents); for those the quaternion arithmetic is skipped. The identity turn adds
/// ((cross(0, v) * 1) + cross(0, cross(0, v))) * 2 to v: zeros only, and by the sign rules of 0 * x
/// and of a difference of zeros never a -0 where a finite v has one, so the sum is v + 0 exactly.
/// An infinity makes 0 * x a NaN: that goes the long way.
inline Vec3 Turn(const Quat& q, const Vec3& v) {
    if (IsFinite(v) && IsExactIdentity(q)) return v + Vec3(0.f);
    return q * v;
}

/// `q * (scale * v)` to the bit: one level of a transform hierarchy applied to a point or a direction.
inline Vec3 TurnAndScale(const Quat& q, const Vec3& scale, const Vec3& v) {
    return Turn(q, scale * v);
}

/// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);
/// Length of the longest of the matrix's three axes: the scale a round thing drawn with it takes.
float MaxAxisScale(const Mat4& m);

}  // namespace math
}  // namespace engine
