#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class GameObject;
class Transform;
class TweenTarget;

/// Runs every tween of the process; the engine advances it once per frame after the routines.
/// Tweens live in a pool of records that is reused, so a steady set of tweens allocates nothing
/// per frame. Tweens advance in creation order. One created earlier in the frame (in a component's
/// Update) already advances by this frame's delta; one created during the update (in a completion
/// callback) first moves in the next frame.
class TweenManager {
public:
    static TweenManager& Instance();
    /// Advances scaled tweens by `scaledDt` and unscaled ones by `unscaledDt` (seconds).
    void Update(float scaledDt, float unscaledDt);
    /// Drops every tween without completing it (engine shutdown, tests).
    void Clear();

    /// The tweens on `target` (not on its children). Kill returns how many it stopped; with
    /// `complete` they jump to their ends and their callbacks run, in creation order.
    int Kill(GameObject* target, bool complete = false);
    /// Returns how many were playing and now pause.
    int Pause(GameObject* target);
    /// Returns how many were paused and now play.
    int Play(GameObject* target);
    /// Returns how many went back to time 0, paused.
    int Rewind(GameObject* target);
    int CountOf(const GameObject* target) const;
    int ActiveCount() const { return mLive; }

    // The tween layer's own entry points, used by Tween handles and the DO* functions.
    /// A new playing tween; an empty handle when `target` is already destroyed.
    Tween Create(TweenKind kind, GameObject* target, Transform* transform, float duration);
    TweenRecord* Find(const Tween& tween);
    const TweenRecord* Find(const Tween& tween) const;
    void Kill(const Tween& tween, bool complete);
    void Goto(const Tween& tween, double seconds, bool play);
    /// Drops every tween of an object that left the game; no callbacks run.
    void KillAllOf(TweenTarget& target);

private:
    TweenManager() = default;
    TweenRecord& Acquire(std::uint32_t& slot);
    /// Ends the tween at its current value and runs its callback (after the record is freed).
    void Finish(const Tween& tween);
    /// Frees the record without callback; its slot is reused after the next compaction.
    void Drop(std::uint32_t slot);
    void Compact();
    TweenTarget* LinkOf(const GameObject* target) const;
    TweenRecord& At(std::uint32_t slot) { return mBlocks[slot >> kBlockBits][slot & (kBlockSize - 1)]; }
    const TweenRecord& At(std::uint32_t slot) const {
        return mBlocks[slot >> kBlockBits][slot & (kBlockSize - 1)];
    }
    Tween HandleOf(std::uint32_t slot) const { return Tween(slot, At(slot).generation); }

    // Records in fixed blocks: they never move, so a callback may add records while one is in use,
    // and the frame loop walks them in memory order.
    static constexpr std::uint32_t kBlockBits = 8;
    static constexpr std::uint32_t kBlockSize = 1u << kBlockBits;
    std::vector<std::unique_ptr<TweenRecord[]>> mBlocks;
    std::vector<std::unique_ptr<TweenExtra[]>> mExtraBlocks;
    std::uint32_t mSlotCount = 0;
    std::vector<std::uint32_t> mActive;  // live (and just dropped) slots in creation order
    std::vector<std::uint32_t> mFree;
    std::vector<std::uint32_t> mDropped;  // freed since the last compaction
    std::vector<Tween> mScratch;          // snapshots for Kill(target, true), stacked when nested
    std::uint64_t mNextSerial = 0;
    int mLive = 0;
    int mUpdating = 0;
};

}  // namespace engine
