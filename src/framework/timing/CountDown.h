#pragma once

#include <functional>
#include <string>

namespace Brisk {

/// A repeating timer its owner advances once per frame with Tick(). It fires at most once per
/// tick and then starts again from zero: the excess over the period is dropped, so a long frame
/// never fires twice. A period of 0 or less fires on every tick.
class CountDown {
public:
    /// `target` is the period in seconds of scaled frame time; `action` may be empty.
    CountDown(float target, std::function<void()> action, std::string name = {});

    /// Adds engine::Time::DeltaTime(); fires when the accumulated time reaches the period.
    void Tick();
    void Reset() { _mCurTime = 0.f; }

    /// Seconds accumulated since the last firing or reset.
    float _mCurTime = 0.f;
    float mTargetTime = 0.f;
    std::function<void()> mAction;
    std::string mName;
};

}  // namespace Brisk
