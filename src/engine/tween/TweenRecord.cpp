/*
 * Computes what a tween writes to its target at a given time. Advance and Seek turn seconds into
 * loopsDone and position, Capture reads the start values, and Apply derives the current value from
 * these and hands it to the transform or setter. Apply relies on captured values, so its callers
 * here capture first or skip it. After Release the record has no target and needs a full setup
 * before its next use.
 */
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenShake.h"

namespace engine {

namespace {

// Frame deltas are floats: fifty 0.02 s frames add up to a hair under one second. Ending a loop
// this close to its duration lets it finish on the frame a designer expects.
constexpr double kEndSlack = 1e-5;

// Exactly `b` at s == 1, so a finished tween rests on the value it was given.
float Mix(float a, float b, float s) {
    return s == 1.f ? b : a + (b - a) * s;
}
Vec3 Mix(const Vec3& a, const Vec3& b, float s) {
    return s == 1.f ? b : a + (b - a) * s;
}

// math::FromEuler (Z, then X, then Y) without the trigonometry of zero angles: most spins turn
// about one axis, and the sines dominate a rotation tween's frame.
Quat FromEuler(const Vec3& degrees) {
    Quat q(1.f, 0.f, 0.f, 0.f);
    if (degrees.y != 0.f) q = glm::angleAxis(glm::radians(degrees.y), math::kUp);
    if (degrees.x != 0.f) q = q * glm::angleAxis(glm::radians(degrees.x), math::kRight);
    if (degrees.z != 0.f) q = q * glm::angleAxis(glm::radians(degrees.z), math::kForward);
    return q;
}

}  // namespace

// The flag keeps the start values fixed through Reset, Seek and later loops. A path depends on it
// too: a second pass would insert another start point.
void TweenRecord::Capture() {
    captured = true;
    switch (kind) {
        case TweenKind::Position:
            CaptureVector(transform->position());
            break;
        case TweenKind::LocalPosition:
        case TweenKind::Shake:
            CaptureVector(transform->localPosition());
            break;
        case TweenKind::Scale:
            CaptureVector(transform->localScale());
            break;
        case TweenKind::Float:
            CaptureVector(Vec3(extra->getter ? extra->getter() : 0.f));
            break;
        case TweenKind::Rotation:
            CaptureRotation(transform->rotation(), transform->eulerAngles());
            break;
        case TweenKind::LocalRotation:
            CaptureRotation(transform->localRotation(), transform->localEulerAngles());
            break;
        case TweenKind::Path: {
            // The path starts where the object is when the tween starts.
            extra->points.insert(extra->points.begin(), transform->position());
            extra->path.Build(extra->points, pathType, resolution);
            break;
        }
    }
}

void TweenRecord::CaptureVector(const Vec3& current) {
    from = current;
    to = relative ? current + given : given;
    // The other axes of `to` keep the current value: moving y to 5 from (1, 2, 3) gives (1, 5, 3),
    // or (1, 7, 3) when relative.
    if (axis >= 0) {
        const float end = to[axis];
        to = current;
        to[axis] = end;
    }
}

void TweenRecord::CaptureRotation(const Quat& current, const Vec3& currentEuler) {
    fromRotation = current;
    const Vec3 end = relative ? currentEuler + given : given;
    from = currentEuler;
    to = end;
    toRotation = math::FromEuler(end);
}

void TweenRecord::Apply() const {
    float played = duration > 0.f ? static_cast<float>(std::clamp(position / duration, 0.0, 1.0)) : 1.f;
    // Mirrored before easing, so the way back retraces the same curve. Two yoyo loops finish with
    // loopsDone 1 and played 0, back at the curve's start.
    if (loopType == LoopType::Yoyo && loopsDone % 2 == 1) played = 1.f - played;
    const float eased = Evaluate(ease, played);
    const float loop = loopType == LoopType::Incremental ? static_cast<float>(loopsDone) : 0.f;
    if (kind == TweenKind::Rotation || kind == TweenKind::LocalRotation)
        ApplyRotation(loop, eased);
    else
        ApplyVector(loop + eased, eased);
}

// Shake and Path use `eased`, which lacks the loop count, so incremental loops repeat them in
// place. The other kinds extrapolate: from 0 to 10, amount 2.5 gives 25.
void TweenRecord::ApplyVector(float amount, float eased) const {
    switch (kind) {
        case TweenKind::Float:
            if (extra->setter) extra->setter(Mix(from.x, to.x, amount));
            break;
        case TweenKind::Shake: {
            const Vec3 offset = SampleShake(extra->points, eased);
            transform->SetLocalPosition(from + (snapping ? glm::round(offset) : offset));
            break;
        }
        case TweenKind::Path:
            transform->SetPosition(extra->path.Evaluate(eased));
            break;
        default:
            WriteVector(Mix(from, to, amount));
            break;
    }
}

void TweenRecord::WriteVector(const Vec3& value) const {
    const bool world = kind == TweenKind::Position;
    Vec3 out = value;
    if (axis >= 0) {
        // Only the tweened axis is written; the others stay wherever other code put them.
        out = world                      ? transform->position()
              : kind == TweenKind::Scale ? transform->localScale()
                                         : transform->localPosition();
        out[axis] = value[axis];
    }
    if (world)
        transform->SetPosition(out);
    else if (kind == TweenKind::Scale)
        transform->SetLocalScale(out);
    else
        transform->SetLocalPosition(out);
}

void TweenRecord::ApplyRotation(float loop, float eased) const {
    const Quat q = RotationAt(loop, eased);
    if (kind == TweenKind::Rotation)
        transform->SetRotation(q);
    else
        transform->SetLocalRotation(q);
}

Quat TweenRecord::RotationAt(float loop, float eased) const {
    switch (rotateMode) {
        case RotateMode::FastBeyond360:
            // Blending degrees keeps whole turns: 0 to 720 passes 360 halfway, where a quaternion
            // blend would see no turn at all.
            return FromEuler(Mix(from, to, loop + eased));
        case RotateMode::LocalAxisAdd:
            // Multiplied on the right, so `given` turns about the object's own axes as they stood
            // at the start.
            return fromRotation * FromEuler(given * (loop + eased));
        case RotateMode::Fast:
            break;
    }
    Quat q = loop == 0.f && eased == 1.f ? toRotation : glm::slerp(fromRotation, toRotation, eased);
    if (loop > 0.f) {
        // Each incremental loop turns once more by the whole start-to-end rotation.
        Quat step = toRotation * glm::inverse(fromRotation);
        // A quaternion and its negative are the same rotation; w >= 0 selects the angle of at most
        // 180 degrees, the short way that slerp takes as well. From 0 to 90 degrees, loop 2 at
        // eased 0.5 gives 45 + 2 * 90 = 225.
        if (step.w < 0.f) step = -step;
        q = glm::angleAxis(glm::angle(step) * loop, glm::axis(step)) * q;
    }
    return q;
}

bool TweenRecord::Advance(double dt) {
    if (delayLeft > 0.f) {
        const double left = delayLeft - dt;
        delayLeft = left > kEndSlack ? static_cast<float>(left) : 0.f;
        if (left > kEndSlack) return false;
        // The part of the frame beyond the delay counts as play: 0.01 s left and a dt of 0.016
        // leave 0.006.
        dt = std::max(0.0, -left);
    }
    if (!captured) Capture();
    // Ends even endless tweens at once and keeps a zero duration out of the divisions below.
    if (duration <= 0.f) {
        JumpToEnd();
        return true;
    }
    position += dt;
    if (position >= duration - kEndSlack) {
        // A long frame can cross several loops: duration 0.5, position 0.4 and dt 0.7 reach 1.1,
        // so crossed is 2 and 0.1 s remains. If the slack closes a loop early, the remainder is
        // slightly negative, hence the clamp to 0 below.
        const double crossed = std::floor((position + kEndSlack) / duration);
        if (finite() && loopsDone + crossed >= loops) {
            JumpToEnd();
            return true;
        }
        loopsDone += static_cast<int>(crossed);
        position = std::max(0.0, position - crossed * duration);
    }
    Apply();
    return false;
}

bool TweenRecord::Seek(double seconds) {
    delayLeft = 0.f;
    if (!captured) Capture();
    const double total =
        finite() ? static_cast<double>(duration) * loops : std::numeric_limits<double>::infinity();
    if (duration <= 0.f || seconds >= total - kEndSlack) {
        JumpToEnd();
        return true;
    }
    seconds = std::max(0.0, seconds);
    // Endless tweens with a duration always get here for finite times, as their total is infinite.
    // With duration 2, second 5 is loopsDone 2 at position 1.
    loopsDone = static_cast<int>(std::floor(seconds / duration));
    position = seconds - loopsDone * static_cast<double>(duration);
    Apply();
    return false;
}

void TweenRecord::JumpToEnd() {
    delayLeft = 0.f;
    if (!captured) Capture();
    // The last loop stays the current one, with position at its end, so Apply sees the right yoyo
    // parity and Elapsed counts 3 loops of 2 s as 2 * 2 + 2 = 6.
    if (finite()) loopsDone = loops - 1;
    position = duration;
    Apply();
}

void TweenRecord::Reset() {
    loopsDone = 0;
    position = 0.0;
    delayLeft = delay;
    // Without a capture there is no start value to put back. Once captured, a replay begins from
    // those same values, not from where the target is now.
    if (captured) Apply();
}

double TweenRecord::Elapsed(bool includeLoops) const {
    return position + (includeLoops ? loopsDone * static_cast<double>(duration) : 0.0);
}

void TweenRecord::Release() {
    alive = false;
    playing = false;
    captured = false;
    target = nullptr;
    link = nullptr;
    transform = nullptr;
    verified = false;
    extra->onComplete = nullptr;
    extra->getter = nullptr;
    extra->setter = nullptr;
    extra->points.clear();
    // Older handles to this slot stop matching; 0 is skipped when the counter wraps.
    if (++generation == 0) generation = 1;
}

}  // namespace engine
