/*
 * Creates tweens and fills in their records. The public functions get a handle from the manager,
 * look up its record and write the settings that the kind needs. Nothing moves yet, since start
 * values are read only when the tween first advances or is jumped. When the lookup finds no
 * record, the settings are skipped and the handle is returned as it is.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShake.h"

namespace engine {

namespace {

// `given` is stored as passed; Capture later treats it as an end value or a change, and uses just
// one component when `axis` is not -1.
Tween Make(TweenKind kind, Transform& transform, float duration, const Vec3& given, int axis = -1) {
    TweenManager& manager = TweenManager::Instance();
    Tween tween = manager.Create(kind, &transform.gameObject(), &transform, duration);
    if (TweenRecord* r = manager.Find(tween)) {
        r->given = given;
        r->axis = static_cast<std::int8_t>(axis);
    }
    return tween;
}

Vec3 OnAxis(int axis, float value) {
    Vec3 v(0.f);
    v[axis] = value;
    return v;
}

Tween Rotation(TweenKind kind, Transform& transform, const Vec3& end, float duration, RotateMode mode) {
    Tween tween = Make(kind, transform, duration, end);
    if (TweenRecord* r = TweenManager::Instance().Find(tween)) r->rotateMode = mode;
    return tween;
}

}  // namespace

Tween DOMove(Transform& t, const Vec3& end, float d) {
    return Make(TweenKind::Position, t, d, end);
}
// Writes x alone, so a DOMoveZ or other code can drive the remaining axes at the same time.
Tween DOMoveX(Transform& t, float end, float d) {
    return Make(TweenKind::Position, t, d, OnAxis(0, end), 0);
}
Tween DOMoveY(Transform& t, float end, float d) {
    return Make(TweenKind::Position, t, d, OnAxis(1, end), 1);
}
Tween DOMoveZ(Transform& t, float end, float d) {
    return Make(TweenKind::Position, t, d, OnAxis(2, end), 2);
}
Tween DOLocalMove(Transform& t, const Vec3& end, float d) {
    return Make(TweenKind::LocalPosition, t, d, end);
}
Tween DOLocalMoveX(Transform& t, float end, float d) {
    return Make(TweenKind::LocalPosition, t, d, OnAxis(0, end), 0);
}
Tween DOLocalMoveY(Transform& t, float end, float d) {
    return Make(TweenKind::LocalPosition, t, d, OnAxis(1, end), 1);
}
Tween DOLocalMoveZ(Transform& t, float end, float d) {
    return Make(TweenKind::LocalPosition, t, d, OnAxis(2, end), 2);
}

Tween DORotate(Transform& t, const Vec3& end, float d, RotateMode mode) {
    return Rotation(TweenKind::Rotation, t, end, d, mode);
}
Tween DOLocalRotate(Transform& t, const Vec3& end, float d, RotateMode mode) {
    return Rotation(TweenKind::LocalRotation, t, end, d, mode);
}

Tween DOScale(Transform& t, float end, float d) {
    return Make(TweenKind::Scale, t, d, Vec3(end));
}
Tween DOScale(Transform& t, const Vec3& end, float d) {
    return Make(TweenKind::Scale, t, d, end);
}

// The tween belongs to `target` but writes only through the setter. The getter runs at capture and
// the setter on each Apply, so whatever they hold by reference must live that long.
Tween To(GameObject* target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
    TweenManager& manager = TweenManager::Instance();
    Tween tween = manager.Create(TweenKind::Float, target, nullptr, duration);
    if (TweenRecord* r = manager.Find(tween)) {
        r->given = Vec3(end);
        r->extra->getter = std::move(getter);
        r->extra->setter = std::move(setter);
    }
    return tween;
}

Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    Tween tween = Make(TweenKind::Shake, t, duration, Vec3(0.f));
    if (TweenRecord* r = TweenManager::Instance().Find(tween)) {
        // The offsets are evenly spaced in the fraction, so a linear ease is what keeps them
        // evenly spaced in time.
        r->ease = Ease::Linear;
        r->snapping = snapping;
        // Drawn once at creation: loops repeat the same shake, and a call that got no record takes
        // nothing from the random stream.
        BuildShakeOffsets({duration, strength, vibrato, randomness, fadeOut}, r->extra->points);
    }
    return tween;
}

Tween DOPath(Transform& t, std::span<const Vec3> waypoints, float duration, PathType type, int resolution) {
    Tween tween = Make(TweenKind::Path, t, duration, Vec3(0.f));
    if (TweenRecord* r = TweenManager::Instance().Find(tween)) {
        // Copied, so the caller's span may end after the call. The curve is built in Capture,
        // which first puts the object's position in front; even a single waypoint therefore makes
        // a segment.
        r->extra->points.assign(waypoints.begin(), waypoints.end());
        r->pathType = type;
        r->resolution = resolution;
    }
    return tween;
}

}  // namespace engine
