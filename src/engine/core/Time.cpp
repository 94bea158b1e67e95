/*
 * Advances the shared static clocks from one real frame delta.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Advance(float unscaledDelta) {
    // A negative delta counts as zero, so neither clock runs backwards.
    if (unscaledDelta < 0.f) unscaledDelta = 0.f;
    sUnscaledDelta = unscaledDelta;
    sDelta = unscaledDelta * sTimeScale;
    sGameTime += sDelta;
    sUnscaledTime += unscaledDelta;
    ++sFrameCount;
}

void Time::Reset() {
    sDelta = 0.f;
    sUnscaledDelta = 0.f;
    sGameTime = 0.0;
    sUnscaledTime = 0.0;
    sTimeScale = 1.f;
    sFrameCount = 0;
}

}  // namespace engine
