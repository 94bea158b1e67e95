/*
 * Moves the balls in two timed steps, a straight flight onto the circle and a spiral into mTarget.
 * BuildData must run after the target, axis and timing fields are set and before the first
 * LogicUpdate, since it stores the points both steps work from.
 */
#include "world/MergeAnimProxy.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "world/WorldRes.h"

namespace Kiln {

namespace {
constexpr float kQuarterTurn = 90.f;
constexpr float kTinyRadius = 0.00001f;
}  // namespace

MergeAnimProxy::MergeAnimProxy(std::vector<engine::Transform*> balls, engine::Transform* newBall,
                               FinishCB finishCB)
    : mBalls(std::move(balls)), mNewBall(newBall), mFinishCB(std::move(finishCB)) {}

void MergeAnimProxy::BuildData() {
    mStartStep1.clear();
    mStartStep2.clear();
    for (std::size_t i = 0; i < mBalls.size(); ++i) {
        mStartStep1.push_back(mBalls[i]->position());
        // Balls 0, 1 and 2 get 0, 90 and 180 degrees from mRotationStartDir.
        const engine::Quat turn =
            engine::math::AngleAxis(kQuarterTurn * static_cast<float>(i), mRotationAxis);
        mStartStep2.push_back(mTarget + (turn * mRotationStartDir) * mRotationDis);
    }
    mPassTime = 0.f;
    mAnimTime = mAnimTimeStep1 + mAnimTimeStep2;
}

void MergeAnimProxy::LogicUpdate() {
    mPassTime += engine::Time::DeltaTime();
    if (mPassTime > mAnimTime) {
        if (mFinishCB) mFinishCB(this);
        // The callback may remove this proxy, so no member is touched after it.
        return;
    }
    if (mPassTime < mAnimTimeStep1) {
        const float k = mPassTime / mAnimTimeStep1;
        for (std::size_t i = 0; i < mBalls.size(); ++i)
            mBalls[i]->SetPosition(mStartStep1[i] + k * (mStartStep2[i] - mStartStep1[i]));
        return;
    }
    Spiral(1.f - (mPassTime - mAnimTimeStep1) / mAnimTimeStep2);
}

void MergeAnimProxy::Spiral(float c) {
    // As c falls from 1 to 0 the root makes the turn speed up near the centre. Halfway, c is 0.5:
    // half the radius, and about 1061 of the 1500 degrees left.
    const engine::Quat turn = engine::math::AngleAxis(std::sqrt(c) * mRotationSpeed, mRotationAxis);
    for (std::size_t i = 0; i < mBalls.size(); ++i) {
        const engine::Vec3 v = mStartStep2[i] - mTarget;
        const float d = glm::length(v);
        const engine::Vec3 u = d <= kTinyRadius ? engine::Vec3(0.f) : v / d;
        mBalls[i]->SetPosition(mTarget + c * d * (turn * u));
    }
}

void MergeAnimProxy::ClearData() {
    for (engine::Transform* ball : mBalls)
        RecycleWorld(&ball->gameObject());
    if (mNewBall) RecycleWorld(&mNewBall->gameObject());
    mBalls.clear();
    mNewBall = nullptr;
}

}  // namespace Kiln
