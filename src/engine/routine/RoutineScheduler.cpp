#include "engine/routine/RoutineScheduler.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// ---- Routine and its awaiters ----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (mHandle) mHandle.destroy();
        mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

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
    s.waitFrame = Time::FrameCount();
    s.waitUntil = until;
}
}  // namespace

bool Routine::await_suspend(Handle awaiting) {
    RoutineState& parent = StateOf(awaiting);
    RoutineScheduler& scheduler = RoutineScheduler::Instance();
    RoutineHandle child = scheduler.Start(parent.owner, std::move(*this), parent.name);
    if (!scheduler.IsRunning(child)) return false;  // ended within its first run: go on at once
    BeginWait(awaiting, RoutineWait::Routine);
    parent.waitingOn = child.id;
    return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::NextFrame);
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::EndOfFrame);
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
    StateOf(h).waitingOn = handle.id;
}

// ---- Scheduler ----

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = ++mNextId;
    state->owner = owner;
    state->name = std::move(name);
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    RoutineState& s = *state;
    mStates.push_back(std::move(state));
    Resume(s);
    return RoutineHandle{s.id};
}

void RoutineScheduler::Resume(RoutineState& s) {
    ++mResumeDepth;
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
    s.done = true;
    s.handle.destroy();
    s.handle = {};
    s.condition = nullptr;
    // Whoever awaited this routine goes on now, in the same phase.
    for (std::size_t i = 0; i < mStates.size(); ++i) {
        RoutineState& w = *mStates[i];
        if (!w.done && !w.running && !w.stopRequested && w.wait == RoutineWait::Routine &&
            w.waitingOn == s.id)
            Resume(w);
    }
}

RoutineState* RoutineScheduler::Find(std::uint64_t id) const {
    for (auto& s : mStates)
        if (s->id == id) return s.get();
    return nullptr;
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
    if (!s->running) Finish(*s);
}

void RoutineScheduler::Stop(Component* owner, std::string_view name) {
    for (auto& s : mStates) {
        if (!s->done && !s->stopRequested && s->owner == owner && s->name == name) {
            Stop(RoutineHandle{s->id});
            return;
        }
    }
}

void RoutineScheduler::StopAll(Component* owner) {
    // Mark first, so a routine awaiting another of the same owner is not resumed by its end.
    std::vector<std::uint64_t> ids;
    for (auto& s : mStates) {
        if (!s->done && s->owner == owner) {
            s->stopRequested = true;
            ids.push_back(s->id);
        }
    }
    for (auto id : ids) {
        RoutineState* s = Find(id);
        if (s && !s->done && !s->running) Finish(*s);
    }
}

void RoutineScheduler::Clear() {
    for (auto& s : mStates) {
        if (!s->done && !s->running && s->handle) s->handle.destroy();
        s->done = true;
    }
    if (mResumeDepth == 0) mStates.clear();
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred ready) {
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
                return Time::GameTime() >= s.waitUntil;
            case RoutineWait::Realtime:
                return Time::UnscaledTime() >= s.waitUntil;
            case RoutineWait::Until:
                return !s.condition || s.condition();
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](RoutineState& s) { return s.wait == RoutineWait::EndOfFrame; });
}

void RoutineScheduler::Compact() {
    if (mResumeDepth != 0) return;
    std::erase_if(mStates, [](const std::unique_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace engine
