#pragma once

#include <functional>
#include <span>

#include "engine/math/Math.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Transform;

// Tweens on scene objects. Durations are seconds, positions world units, angles degrees. Each
// tween reads its start value when it starts (after its delay) and dies, without completing,
// when its object is deactivated or destroyed; one made on an inactive object dies in the next
// tween update unless the object is activated first. The ease is kDefaultEase unless set.

Tween DOMove(Transform& transform, const Vec3& end, float duration);
Tween DOMoveX(Transform& transform, float end, float duration);
Tween DOMoveY(Transform& transform, float end, float duration);
Tween DOMoveZ(Transform& transform, float end, float duration);
Tween DOLocalMove(Transform& transform, const Vec3& end, float duration);
Tween DOLocalMoveX(Transform& transform, float end, float duration);
Tween DOLocalMoveY(Transform& transform, float end, float duration);
Tween DOLocalMoveZ(Transform& transform, float end, float duration);

/// World rotation to Euler angles `end`.
Tween DORotate(Transform& transform, const Vec3& end, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const Vec3& end, float duration,
                    RotateMode mode = RotateMode::Fast);

/// Local scale.
Tween DOScale(Transform& transform, float end, float duration);
Tween DOScale(Transform& transform, const Vec3& end, float duration);

/// A float through a getter (read once, at the start) and a setter (every frame). With a
/// `target`, the tween dies with that object; without one only its handle stops it.
Tween To(GameObject* target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);

/// Shakes the local position around where it is when the shake starts and ends there. Linear
/// unless an ease is set. The offsets are drawn from the game's random stream when this is called.
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.f, int vibrato = 10,
                      float randomness = 90.f, bool snapping = false, bool fadeOut = true);

/// Moves the world position along a curve from where the object is when the tween starts through
/// `waypoints` (world space), at constant speed: the ease shapes the travelled fraction of the
/// length. `resolution` samples per segment measure it. The rotation is left alone. The points are
/// copied into the tween's reused record, so a caller that keeps its own buffer allocates nothing.
Tween DOPath(Transform& transform, std::span<const Vec3> waypoints, float duration,
             PathType type = PathType::CatmullRom, int resolution = 10);

namespace detail {
template <class G>
float AlphaOf(const G& group) {
    if constexpr (requires { group.alpha(); })
        return group.alpha();
    else
        return group.alpha;
}
template <class G>
void SetAlphaOf(G& group, float alpha) {
    if constexpr (requires { group.SetAlpha(alpha); })
        group.SetAlpha(alpha);
    else
        group.alpha = alpha;
}
}  // namespace detail

/// Fades a component with an alpha (a field `alpha`, or alpha()/SetAlpha()), e.g. a canvas
/// group. The tween dies with the component's object; the component must outlive the tween.
template <class Group>
Tween DOFade(Group* group, float end, float duration) {
    if (!group) return {};
    return To(
        &group->gameObject(), [group] { return detail::AlphaOf(*group); },
        [group](float a) { detail::SetAlphaOf(*group, a); }, end, duration);
}
template <class Group>
Tween DOFade(Group& group, float end, float duration) {
    return DOFade(&group, end, duration);
}

}  // namespace engine
