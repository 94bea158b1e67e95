#include "engine/tween/Ease.h"

namespace engine {

namespace {
// The usual back overshoot: about 10% past the end at its peak.
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.f * t * t;
            const float u = 2.f - 2.f * t;
            return 1.f - u * u * 0.5f;
        }
        case Ease::OutBack: {
            const float u = t - 1.f;
            return 1.f + u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot);
        }
    }
    return t;
}

}  // namespace engine
