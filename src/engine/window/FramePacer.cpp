/*
 * Keeps a running deadline that advances one period per frame, so small delays do not add up.
 */
#include "engine/window/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FramePacer::FramePacer(Clock clock) : mClock(clock ? std::move(clock) : Clock(SteadySeconds)) {}

double FramePacer::WaitFor(int fps) {
    const double now = mClock();
    if (fps <= 0) {
        mDeadline = -1.0;
        return 0.0;
    }
    const double period = 1.0 / fps;
    // At 50 fps, a first call at 10.00 sets 10.02; a call at 10.015 waits 0.005 and sets 10.04;
    // one at 10.05 waits 0 and sets 10.06.
    if (mDeadline < 0.0 || now - mDeadline > period) {
        mDeadline = now + period;
        return 0.0;
    }
    const double wait = mDeadline > now ? mDeadline - now : 0.0;
    mDeadline += period;
    return wait;
}

void FramePacer::Pace(int fps) {
    const double wait = WaitFor(fps);
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace engine
