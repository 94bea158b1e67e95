/*
 * Accumulates frame time and calls an action each time the target is reached.
 */
#include "framework/timing/CountDown.h"

#include <utility>

#include "engine/core/Time.h"

namespace Brisk {

CountDown::CountDown(float target, std::function<void()> action, std::string name)
    : mTargetTime(target), mAction(std::move(action)), mName(std::move(name)) {}

void CountDown::Tick() {
    _mCurTime += engine::Time::DeltaTime();
    if (_mCurTime < mTargetTime) return;
    // Cleared before the action, so a time the action sets itself survives.
    _mCurTime = 0.f;
    if (mAction) mAction();
}

}  // namespace Brisk
