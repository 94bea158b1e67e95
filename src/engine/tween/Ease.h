#pragma once

#include <cstdint>

namespace engine {

/// Easing curves: they map the played fraction of a tween (0..1) to the fraction of its change.
/// Every curve gives exactly 0 at 0 and exactly 1 at 1, so a finished tween sits on its end value.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutBack,  // overshoots by about 10% before settling
};

/// Tweens that are not given an ease use out-quad: quick start, soft landing. Window pop-ins, coin
/// flights and moves all show it, so changing it changes timings on screen.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased fraction for `t` in [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
