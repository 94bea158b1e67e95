#pragma once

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
/// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);
/// Length of the longest of the matrix's three axes: the scale a round thing drawn with it takes.
float MaxAxisScale(const Mat4& m);

}  // namespace math
}  // namespace engine
