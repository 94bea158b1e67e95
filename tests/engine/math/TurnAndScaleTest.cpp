#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

bool SameBits(const Vec3& a, const Vec3& b) {
    for (int i = 0; i < 3; ++i) {
        const bool bothNaN = a[i] != a[i] && b[i] != b[i];
        if (!bothNaN && std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i]))
            return false;
    }
    return true;
}

// Paths, their followers and the transforms' directions are placed through Turn and TurnAndScale; the game's
// laps must come out to the bit as with the full quaternion arithmetic, zeros' signs included, or replays
// drift apart.
TEST(TurnAndScaleTest, GivesTheBitsOfTheFullArithmetic) {
    const Quat turns[] = {
        Quat(1.f, 0.f, 0.f, 0.f),     // the identity: the short way
        Quat(1.f, -0.f, -0.f, -0.f),  // the identity with signed zeros: the long way
        math::FromEuler({0.f, 90.f, 0.f}),
        math::FromEuler({12.f, -40.f, 170.f}),
    };
    const Vec3 scales[] = {Vec3(1.f), Vec3(2.f, 0.5f, -1.f), Vec3(-0.f, 1.f, 1.f)};
    const Vec3 vectors[] = {
        Vec3(0.f),
        Vec3(-0.f),
        Vec3(-0.f, 0.f, -0.f),
        Vec3(1.5f, -0.f, 0.f),
        Vec3(0.f, -3.f, -0.f),
        Vec3(-2.f, 7.25f, -1e-30f),
        Vec3(1e30f, -1e-45f, 3.f),
        Vec3(kInf, 0.f, 1.f),
        Vec3(0.f, -kInf, -0.f),
        Vec3(kNaN, 1.f, -0.f),
    };
    for (const Quat& q : turns)
        for (const Vec3& s : scales)
            for (const Vec3& v : vectors) {
                const Vec3 fast = math::TurnAndScale(q, s, v);
                const Vec3 full = q * (s * v);
                EXPECT_TRUE(SameBits(math::Turn(q, v), q * v));
                EXPECT_TRUE(SameBits(fast, full))
                    << "q (" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ") s (" << s.x << ", "
                    << s.y << ", " << s.z << ") v (" << v.x << ", " << v.y << ", " << v.z << ") got ("
                    << fast.x << ", " << fast.y << ", " << fast.z << ") want (" << full.x << ", " << full.y
                    << ", " << full.z << ")";
            }
}

}  // namespace
}  // namespace engine
