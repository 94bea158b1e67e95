#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class GameObject;
class Transform;
class TweenTarget;

/// What a tween writes to.
enum class TweenKind : std::uint8_t {
    Position,  // world position
    LocalPosition,
    Rotation,  // world rotation
    LocalRotation,
    Scale,  // local scale
    Float,  // a setter
    Shake,  // local position plus a shake offset
    Path,   // world position along a path
};

/// State that only some tween kinds use or that is touched rarely, kept apart from the
/// record so the per-frame loop walks densely packed records.
struct TweenExtra {
    std::function<void()> onComplete;
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::vector<Vec3> points;  // shake offsets, or path waypoints as given
    TweenPath path;
};

/// One tween's state in the manager's pool. Records are reused; `generation` tells a stale
/// handle from the tween that now lives in the slot.
struct TweenRecord {
    /// Reads the start values from the target (first frame after the delay, or on a jump).
    void Capture();
    /// Writes the value for the current loop and position to the target.
    void Apply() const;
    /// Moves on by `dt` seconds; true once the last loop ended (the end value is applied then).
    bool Advance(double dt);
    /// Jumps to `seconds` of play (loops included, delay skipped); true when that is the end.
    bool Seek(double seconds);
    /// Jumps to the end of the last loop, or of the current one when the loops never end.
    void JumpToEnd();
    /// Back to its first frame: position 0, first loop, full delay.
    void Reset();
    /// Drops what the record holds so the slot can be reused; keeps its vectors' memory.
    void Release();

    bool finite() const { return loops != kInfiniteLoops; }
    double Elapsed(bool includeLoops) const;

    std::uint32_t generation = 1;
    std::uint64_t serial = 0;  // creation order, for callbacks of several tweens at once
    bool alive = false;
    bool playing = false;
    bool captured = false;
    bool verified = false;  // its target was seen in the game once
    bool unscaled = false;
    bool relative = false;
    bool snapping = false;  // shakes: whole-unit offsets
    TweenKind kind = TweenKind::Float;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    PathType pathType = PathType::CatmullRom;
    std::int8_t axis = -1;  // -1 all axes, else the one axis a move changes
    int loops = 1;
    int loopsDone = 0;
    int resolution = 10;
    float duration = 0.f;
    float delay = 0.f;
    float delayLeft = 0.f;
    double position = 0.0;  // seconds into the current loop

    GameObject* target = nullptr;
    TweenTarget* link = nullptr;
    Transform* transform = nullptr;

    Vec3 given{0.f};  // the end value (or change, when relative) passed in
    Vec3 from{0.f};
    Vec3 to{0.f};
    Quat fromRotation{1.f, 0.f, 0.f, 0.f};
    Quat toRotation{1.f, 0.f, 0.f, 0.f};

    TweenExtra* extra = nullptr;  // the slot's own, set once by the manager

private:
    void CaptureVector(const Vec3& current);
    void CaptureRotation(const Quat& current, const Vec3& currentEuler);
    void ApplyVector(float amount, float played) const;
    void ApplyRotation(float amount, float eased) const;
    Quat RotationAt(float amount, float eased) const;
    void WriteVector(const Vec3& value) const;
};

}  // namespace engine
