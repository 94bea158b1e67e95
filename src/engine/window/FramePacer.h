#pragma once

#include <functional>

namespace engine {

/// Spaces frames 1/fps seconds apart when a target frame rate is set (Application::TargetFrameRate).
/// A frame that runs late keeps the schedule if it is less than a frame behind, else the schedule
/// starts over from now, so one long frame never causes a burst of unpaced ones.
class FramePacer {
public:
    using Clock = std::function<double()>;  // seconds, monotonic

    explicit FramePacer(Clock clock = {});

    /// Seconds to wait at the end of this frame; 0 when `fps` <= 0 (unpaced) or the frame is late.
    double WaitFor(int fps);
    /// Waits that long.
    void Pace(int fps);

private:
    Clock mClock;
    double mDeadline = -1.0;  // when the current frame should end; negative: no schedule yet
};

}  // namespace engine
