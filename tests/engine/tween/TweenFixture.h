#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::tweentest {

inline void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

/// Angles compared on the circle: 359.99 is near 0.
inline void ExpectNearAngle(float actual, float expected, float eps = 1e-2f) {
    float d = std::fmod(actual - expected, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    EXPECT_NEAR(d, 0.f, eps) << actual << " vs " << expected;
}

/// Runs code in Update (before the frame's tweens) or LateUpdate (after them, before the memory
/// of destroyed objects is freed).
class FrameHook : public Component {
public:
    std::function<void()> update;
    std::function<void()> lateUpdate;
    void Update() override {
        if (update) update();
    }
    void LateUpdate() override {
        if (lateUpdate) lateUpdate();
    }
};

/// A fresh engine per test, time and random stream reset, frames of `kDt` seconds.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.1f;

    void SetUp() override {
        Time::Reset();
        Random::InitState(1234);
        mEngine = std::make_unique<Engine>();
    }
    void TearDown() override {
        mEngine.reset();
        Time::Reset();
    }

    Transform& Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    void Frames(int count, float dt = kDt) { mEngine->RunFrames(count, dt); }
    TweenManager& Manager() { return TweenManager::Instance(); }

    std::unique_ptr<Engine> mEngine;
};

}  // namespace engine::tweentest
