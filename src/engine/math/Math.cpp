/*
 * Builds and takes apart unit quaternions for the left-handed axes declared in the header. ToEuler
 * reads its angles out of the same product that FromEuler multiplies, so the two orders must
 * change together. No function keeps state, and a near-zero axis or forward gives the identity
 * instead of a division by zero.
 */
#include "engine/math/Math.h"

#include <cmath>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::math {

Quat FromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    Quat qx = glm::angleAxis(r.x, kRight);
    Quat qy = glm::angleAxis(r.y, kUp);
    Quat qz = glm::angleAxis(r.z, kForward);
    return glm::normalize(qy * qx * qz);
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: -450 becomes -90, then 270.
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    // fmod can give exactly 360 after adding to a tiny negative value.
    if (d >= 360.f) d -= 360.f;
    return d;
}

Vec3 ToEuler(const Quat& q) {
    // Rows of R = Ry * Rx * Rz; m[c][r] is glm's column-major access.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&m](int row, int col) { return m[col][row]; };
    const float sx = std::clamp(-at(1, 2), -1.f, 1.f);
    float x = std::asin(sx);
    float y = 0.f, z = 0.f;
    // Both atan2 calls below have arguments proportional to cos x, which vanish near 90 degrees of
    // pitch and would yield noise; the limit is about 89.2 degrees.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

float MaxAxisScale(const Mat4& m) {
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const float len = glm::length(axis);
    if (len <= 1e-8f) return Quat(1.f, 0.f, 0.f, 0.f);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len <= 1e-8f) return Quat(1.f, 0.f, 0.f, 0.f);
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // An up parallel to forward leaves no right axis, so another reference is crossed in.
    if (glm::length(r) <= 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace engine::math
