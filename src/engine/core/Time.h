#pragma once

#include <cstdint>

namespace engine {

/// The engine's clocks, advanced once per frame by Engine. All values are seconds.
/// Logic deltas are not capped: a 25 s frame is a 25 s delta.
class Time {
public:
    /// Scaled frame time (unscaled delta x time scale).
    static float DeltaTime() { return sDelta; }
    /// Real frame time, independent of the time scale.
    static float UnscaledDeltaTime() { return sUnscaledDelta; }
    /// Scaled game time since start.
    static double GameTime() { return sGameTime; }
    /// Real time since start (sum of unscaled deltas).
    static double UnscaledTime() { return sUnscaledTime; }
    static float TimeScale() { return sTimeScale; }
    /// Typical 1; 0 freezes scaled time. Negative values are clamped to 0.
    static void SetTimeScale(float scale) { sTimeScale = scale < 0.f ? 0.f : scale; }
    static std::int64_t FrameCount() { return sFrameCount; }
    /// Fixed physics step, 0.02 s.
    static float FixedDeltaTime() { return kFixedDeltaTime; }

    static constexpr float kFixedDeltaTime = 0.02f;

    /// Starts a new frame of `unscaledDelta` seconds (Engine calls this).
    static void Advance(float unscaledDelta);
    /// Back to the state before the first frame (tests, engine restart).
    static void Reset();
    /// The scaled delta the engine's sub-step hooks read (Engine sets and restores it).
    static void SetSubStepDelta(float scaledDelta) { sDelta = scaledDelta; }

private:
    static inline float sDelta = 0.f;
    static inline float sUnscaledDelta = 0.f;
    static inline double sGameTime = 0.0;
    static inline double sUnscaledTime = 0.0;
    static inline float sTimeScale = 1.f;
    static inline std::int64_t sFrameCount = 0;
};

}  // namespace engine
