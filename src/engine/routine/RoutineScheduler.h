#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

enum class RoutineWait { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, Routine };

/// Book-keeping of one started routine.
struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    Routine::Handle handle;
    RoutineWait wait = RoutineWait::None;
    std::int64_t waitFrame = 0;  // frame in which the wait began
    double waitUntil = 0.0;      // game or unscaled time for the timed waits
    std::function<bool()> condition;
    std::uint64_t waitingOn = 0;  // routine id for RoutineWait::Routine
    bool running = false;         // its body is on the call stack right now
    bool stopRequested = false;
    bool done = false;
    // The owner's routines in start order (the owner holds the ends), so stopping one owner's
    // routines never walks everybody's.
    RoutineState* ownerPrev = nullptr;
    RoutineState* ownerNext = nullptr;
    // Routines waiting for this one, by ascending id; a waiter points back at what it waits for.
    RoutineState* firstWaiter = nullptr;
    RoutineState* waitNext = nullptr;
    RoutineState* waitTarget = nullptr;
};

/// Runs every routine of the process. The engine calls ResumeAfterUpdate() after the components'
/// Update and ResumeEndOfFrame() after rendering; everything happens on the main thread.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    /// Starts `routine` for `owner` (may be null for engine-level work) and runs it to its first wait.
    RoutineHandle Start(Component* owner, Routine routine, std::string name = {});
    void Stop(RoutineHandle handle);
    /// Stops the first running routine of `owner` with that name.
    void Stop(Component* owner, std::string_view name);
    void StopAll(Component* owner);
    /// Destroys every routine (engine shutdown, tests).
    void Clear();

    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    void ResumeAfterUpdate();
    void ResumeEndOfFrame();
    /// A routine began to wait for the end of the frame.
    void NoteEndOfFrameWait() { ++mEndOfFrameWaits; }

    /// The state of the routine whose body is executing now (used by the awaiters).
    RoutineState* StateOf(Routine::Handle h) const { return h.promise().state; }
    RoutineState* Find(std::uint64_t id) const;
    /// Makes `waiter` go on when `target` ends.
    void WaitFor(RoutineState& waiter, RoutineState& target);

    /// A component going away leaves its (already stopped) routines ownerless. Touches only the
    /// states, so it is safe whatever is torn down first.
    static void ForgetOwner(Component& owner);

    ~RoutineScheduler();

private:
    RoutineScheduler() = default;
    RoutineState& NewState();
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void ResumeWaiters(RoutineState& state);
    static void StopWaiting(RoutineState& state);
    static void LinkOwner(RoutineState& state);
    static void UnlinkOwner(RoutineState& state);
    void Compact();
    template <class Pred>
    void ResumeWhere(Pred ready);

    // In start order, so ids ascend and Find is a binary search.
    std::vector<std::unique_ptr<RoutineState>> mStates;
    // Ended states kept for reuse: a steady frame starts routines without allocating.
    std::vector<std::unique_ptr<RoutineState>> mSpare;
    std::uint64_t mNextId = 0;
    int mResumeDepth = 0;
    std::size_t mEnded = 0;            // states ended since the last compaction
    std::size_t mEndOfFrameWaits = 0;  // waits for the end of the frame begun since the last one
};

}  // namespace engine
