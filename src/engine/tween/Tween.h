#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class GameObject;

/// A handle to a running tween: two integers, cheap to copy and store. Once the tween completes
/// or is killed the handle goes stale: queries answer false/0 and the setters do nothing, even
/// after its slot holds a new tween. Setters return the handle so they chain:
///   DOLocalMove(t, openPos, 0.3f).SetUnscaled().OnComplete([this] { OnOpen(); });
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    /// `loops` plays in all; kInfiniteLoops (-1) never ends, 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Real time instead of game time: the time scale does not slow it down.
    Tween& SetUnscaled(bool unscaled = true);
    /// Waits `seconds` (on the tween's clock) before it starts and reads its start value.
    Tween& SetDelay(float seconds);
    /// The given end is an offset from the start value. Set it before the tween starts.
    Tween& SetRelative(bool relative = true);
    /// Runs once, after the end value is written, when the last loop ends or Kill(true) is called.
    Tween& OnComplete(std::function<void()> callback);

    /// Stops the tween. Without `complete` the value stays where it is and OnComplete never runs;
    /// with it the tween jumps to its end and OnComplete runs.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    /// Back to time 0 (start value written, delay restored) and paused.
    void Rewind();
    /// Jumps to `seconds` of play (loops included); reaching the end completes the tween.
    void Goto(float seconds, bool play = false);

    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds played, without the delay; with `includeLoops` the finished loops count too.
    float Elapsed(bool includeLoops = true) const;
    /// The object whose leaving kills the tween, or nullptr.
    GameObject* target() const;

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class TweenManager;
    Tween(std::uint32_t slot, std::uint32_t generation) : mSlot(slot), mGeneration(generation) {}

    std::uint32_t mSlot = 0;
    std::uint32_t mGeneration = 0;  // 0 never names a live tween
};

}  // namespace engine
