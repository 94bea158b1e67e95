#pragma once

namespace engine {

/// Runs every tween of the process; the engine advances it once per frame after the routines.
class TweenManager {
public:
    static TweenManager& Instance();
    /// Advances scaled tweens by `scaledDt` and unscaled ones by `unscaledDt` (seconds).
    void Update(float scaledDt, float unscaledDt);
    /// Drops every tween without completing it (engine shutdown, tests).
    void Clear();
};

}  // namespace engine
