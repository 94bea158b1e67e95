/*
 * Drives coroutines through heap-held states kept in ascending id order. Start takes over the
 * frame and runs it to its first wait; the awaiters record on the state what it waits for, and the
 * after-update and end-of-frame passes resume those that are ready. Finish destroys the frame and
 * continues the routines waiting on it at once. Ended states stay in place, marked done, until
 * Compact runs with no resume on the stack, so references to them survive nested starts and stops.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {

// ---- Routine and its awaiters ----

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test a self-move would destroy the frame and keep a dangling handle.
    if (this != &other) {
        if (mHandle) mHandle.destroy();
        mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
}

// After Release the handle is null and the scheduler owns the frame, so only a frame never handed
// over is destroyed here.
Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

// Swallows the exception, so the routine counts as ended and its waiters go on as after a normal
// return.
void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine ended with an exception" + std::string(state ? " (" + state->name + ")" : ""));
}

namespace {
RoutineState& StateOf(Routine::Handle h) {
    RoutineState* state = h.promise().state;
    assert(state && "a routine must be started through RoutineScheduler before it waits");
    return *state;
}

void BeginWait(Routine::Handle h, RoutineWait kind, double until = 0.0) {
    RoutineState& s = StateOf(h);
    s.wait = kind;
    // The after-update pass skips waits begun in the current frame, so WaitSeconds{0} begun in
    // frame 10 resumes in frame 11 at the earliest.
    s.waitFrame = Time::FrameCount();
    s.waitUntil = until;
}
}  // namespace

bool Routine::await_suspend(Handle awaiting) {
    RoutineState& parent = StateOf(awaiting);
    RoutineScheduler& scheduler = RoutineScheduler::Instance();
    // Moves the frame out of the awaited object and runs the child at once. It shares the parent's
    // owner, so StopAll on that owner ends both.
    RoutineHandle child = scheduler.Start(parent.owner, std::move(*this), parent.name);
    if (!scheduler.IsRunning(child)) return false;  // ended within its first run: go on at once
    BeginWait(awaiting, RoutineWait::Routine);
    scheduler.WaitFor(parent, *scheduler.Find(child.id));
    return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::NextFrame);
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::EndOfFrame);
    // Without this note ResumeEndOfFrame would take its early exit and leave the routine waiting.
    RoutineScheduler::Instance().NoteEndOfFrameWait();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Seconds, Time::GameTime() + seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Realtime, Time::UnscaledTime() + seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Until);
    StateOf(h).condition = condition;
}

bool WaitRoutine::await_ready() const noexcept {
    return !RoutineScheduler::Instance().IsRunning(handle);
}

void WaitRoutine::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Routine);
    RoutineScheduler& scheduler = RoutineScheduler::Instance();
    if (RoutineState* target = scheduler.Find(handle.id)) scheduler.WaitFor(StateOf(h), *target);
}

// ---- Scheduler ----

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineState& RoutineScheduler::NewState() {
    if (mSpare.empty()) return *mStates.emplace_back(std::make_unique<RoutineState>());
    mStates.push_back(std::move(mSpare.back()));
    mSpare.pop_back();
    *mStates.back() = RoutineState{};
    // Appended at the back and given the next id by Start, which keeps the list sorted for Find.
    return *mStates.back();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    RoutineState& s = NewState();
    s.id = ++mNextId;
    s.owner = owner;
    s.name = std::move(name);
    s.handle = routine.Release();
    // Has to be set before the first resume, because the body's first wait looks its state up
    // through the promise.
    s.handle.promise().state = &s;
    LinkOwner(s);
    Resume(s);
    // The routine may already have ended in its first run; IsRunning is then false for this
    // handle.
    return RoutineHandle{s.id};
}

void RoutineScheduler::Resume(RoutineState& s) {
    ++mResumeDepth;
    // The old wait is cleared before the body runs, since the body may record a new one before
    // resume returns.
    StopWaiting(s);
    s.running = true;
    s.wait = RoutineWait::None;
    s.condition = nullptr;
    s.handle.resume();
    s.running = false;
    --mResumeDepth;
    if (s.handle.done() || s.stopRequested) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.done) return;
    // Set first, so a nested call for the same state, say from a destructor in the frame, returns
    // at once.
    s.done = true;
    ++mEnded;
    s.handle.destroy();
    s.handle = {};
    s.condition = nullptr;
    StopWaiting(s);
    UnlinkOwner(s);
    // Last, so that resumed waiters see this routine ended and out of its owner's list.
    ResumeWaiters(s);
}

// Whoever awaited this routine goes on now, in the same phase. The list is cut loose first: a
// waiter stopped meanwhile then has nothing to unlink from.
void RoutineScheduler::ResumeWaiters(RoutineState& s) {
    RoutineState* first = std::exchange(s.firstWaiter, nullptr);
    for (RoutineState* w = first; w; w = w->waitNext)
        w->waitTarget = nullptr;
    for (RoutineState* w = first; w;) {
        RoutineState* next = std::exchange(w->waitNext, nullptr);
        // An earlier waiter in the list may have stopped this one when it ran, so its state is
        // checked again before resuming.
        if (!w->done && !w->running && !w->stopRequested && w->wait == RoutineWait::Routine &&
            w->waitingOn == s.id)
            Resume(*w);
        w = next;
    }
}

void RoutineScheduler::WaitFor(RoutineState& waiter, RoutineState& target) {
    StopWaiting(waiter);
    waiter.waitingOn = target.id;
    waiter.waitTarget = &target;
    RoutineState** at = &target.firstWaiter;
    // Sorted by id, so waiters go on in the order they were started: if 7 waits first and then 3,
    // 3 resumes first.
    while (*at && (*at)->id < waiter.id)
        at = &(*at)->waitNext;
    waiter.waitNext = *at;
    *at = &waiter;
}

void RoutineScheduler::StopWaiting(RoutineState& s) {
    if (!s.waitTarget) return;
    for (RoutineState** at = &s.waitTarget->firstWaiter; *at; at = &(*at)->waitNext) {
        if (*at == &s) {
            *at = s.waitNext;
            break;
        }
    }
    s.waitTarget = nullptr;
    s.waitNext = nullptr;
}

// Threads the state onto its owner's list, oldest first, so that stopping by owner need not search
// all routines. A routine without an owner is in no such list.
void RoutineScheduler::LinkOwner(RoutineState& s) {
    if (!s.owner) return;
    Component& owner = *s.owner;
    s.ownerPrev = owner.mLastRoutine;
    s.ownerNext = nullptr;
    (owner.mLastRoutine ? owner.mLastRoutine->ownerNext : owner.mFirstRoutine) = &s;
    owner.mLastRoutine = &s;
}

void RoutineScheduler::UnlinkOwner(RoutineState& s) {
    if (!s.owner) return;
    Component& owner = *s.owner;
    (s.ownerPrev ? s.ownerPrev->ownerNext : owner.mFirstRoutine) = s.ownerNext;
    (s.ownerNext ? s.ownerNext->ownerPrev : owner.mLastRoutine) = s.ownerPrev;
    s.ownerPrev = s.ownerNext = nullptr;
}

// The routines go on without an owner; with the pointer cleared, a later Finish no longer touches
// the component.
void RoutineScheduler::ForgetOwner(Component& owner) {
    for (RoutineState* s = owner.mFirstRoutine; s;) {
        RoutineState* next = s->ownerNext;
        s->ownerPrev = s->ownerNext = nullptr;
        s->owner = nullptr;
        s = next;
    }
    owner.mFirstRoutine = owner.mLastRoutine = nullptr;
}

RoutineState* RoutineScheduler::Find(std::uint64_t id) const {
    auto it =
        std::lower_bound(mStates.begin(), mStates.end(), id,
                         [](const std::unique_ptr<RoutineState>& s, std::uint64_t v) { return s->id < v; });
    // Ended states not yet compacted are found too, so callers must check done.
    return it != mStates.end() && (*it)->id == id ? it->get() : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    RoutineState* s = handle ? Find(handle.id) : nullptr;
    return s && !s->done;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (auto& s : mStates)
        n += s->done ? 0 : 1;
    return n;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineState* s = handle ? Find(handle.id) : nullptr;
    if (!s || s->done) return;
    s->stopRequested = true;
    // A running body cannot be destroyed under itself; Resume finishes it once the body next
    // suspends or ends.
    if (!s->running) Finish(*s);
}

void RoutineScheduler::Stop(Component* owner, std::string_view name) {
    if (!owner) return;
    for (RoutineState* s = owner->mFirstRoutine; s; s = s->ownerNext) {
        if (!s->done && !s->stopRequested && s->name == name) {
            // Stops only the oldest match, and returns because finishing it can change the list
            // being walked.
            Stop(RoutineHandle{s->id});
            return;
        }
    }
}

void RoutineScheduler::StopAll(Component* owner) {
    if (!owner) return;
    // Mark first, so a routine awaiting another of the same owner is not resumed by its end.
    for (RoutineState* s = owner->mFirstRoutine; s; s = s->ownerNext)
        s->stopRequested = true;
    // A finish resumes waiters, which may start or stop this owner's routines: look again from the
    // start each time. Those marked but running end when their body returns.
    for (RoutineState* s = owner->mFirstRoutine; s;) {
        if (s->stopRequested && !s->running) {
            Finish(*s);
            s = owner->mFirstRoutine;
        } else {
            s = s->ownerNext;
        }
    }
}

void RoutineScheduler::Clear() {
    for (auto& s : mStates) {
        if (!s->done && !s->running && s->handle) s->handle.destroy();
        s->done = true;
        ++mEnded;
        s->firstWaiter = s->waitNext = s->waitTarget = nullptr;
        UnlinkOwner(*s);
    }
    // Within a resume the states are still in use further up the stack, so they are only marked,
    // and a later Compact removes them.
    if (mResumeDepth == 0) {
        mStates.clear();
        mSpare.clear();
    }
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred ready) {
    // Routines started during the pass lie beyond n and are not visited, having already run to
    // their first wait. Indexing stays valid when such a start makes the vector grow.
    const std::size_t n = mStates.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *mStates[i];
        if (!s.done && !s.running && ready(s)) Resume(s);
    }
    Compact();
}

void RoutineScheduler::ResumeAfterUpdate() {
    const std::int64_t frame = Time::FrameCount();
    ResumeWhere([frame](RoutineState& s) {
        if (s.waitFrame >= frame) return false;
        switch (s.wait) {
            case RoutineWait::NextFrame:
                return true;
            case RoutineWait::Seconds:
                // WaitSeconds{0.5} begun at game time 3.0 stores 3.5: it stays at 3.4 and resumes
                // at 3.6.
                return Time::GameTime() >= s.waitUntil;
            case RoutineWait::Realtime:
                return Time::UnscaledTime() >= s.waitUntil;
            case RoutineWait::Until:
                return !s.condition || s.condition();
            // End-of-frame waits have their own pass, and waits on a routine are ended by
            // ResumeWaiters.
            default:
                return false;
        }
    });
}

// Most frames nothing waits for their end: then no routine needs a look.
void RoutineScheduler::ResumeEndOfFrame() {
    if (mEndOfFrameWaits == 0) {
        Compact();
        return;
    }
    // Reset before the pass, so that waits begun by routines resumed in it are still noted for the
    // next frame.
    mEndOfFrameWaits = 0;
    ResumeWhere([](RoutineState& s) { return s.wait == RoutineWait::EndOfFrame; });
}

// Ended states move to the spares, keeping the order of the rest.
void RoutineScheduler::Compact() {
    // A state moved to the spares can be wiped and reused by NewState, which must not happen while
    // a resume still refers to it.
    if (mResumeDepth != 0 || mEnded == 0) return;
    mEnded = 0;
    auto keep = mStates.begin();
    for (auto it = mStates.begin(); it != mStates.end(); ++it) {
        if ((*it)->done)
            mSpare.push_back(std::move(*it));
        else
            *keep++ = std::move(*it);
    }
    mStates.erase(keep, mStates.end());
}

}  // namespace engine
