/*
 * Hands routines from static callers to the scene instance and drains two queues of deferred
 * calls. Queueing starts a drain routine only when that queue's handle is empty; the routine
 * waits, runs the batch, clears the handle and starts a successor if calls arrived meanwhile.
 * Queues and handles are static, so the instance empties them when it is destroyed.
 */
#include "framework/singleton/CoDelegator.h"

namespace Brisk {

engine::RoutineHandle CoDelegator::StartRoutine(engine::Routine routine, std::string name) {
    // The qualified name reaches the base member that this static function hides; unqualified, it
    // would call itself.
    return Instance()->Component::StartRoutine(std::move(routine), std::move(name));
}

void CoDelegator::StopRoutineEx(engine::RoutineHandle handle) {
    Instance()->StopRoutine(handle);
}

void CoDelegator::StopRoutineEx(std::string_view name) {
    Instance()->StopRoutine(name);
}

void CoDelegator::NextTickCall(Action action) {
    mNextTickCalls.push_back(std::move(action));
    if (!mNextTickRoutine) mNextTickRoutine = StartRoutine(RunNextTick(), "NextTickCall");
}

void CoDelegator::WaitForEndCall(Action action) {
    mWaitForEndCalls.push_back(std::move(action));
    if (!mWaitForEndRoutine) mWaitForEndRoutine = StartRoutine(RunWaitForEnd(), "WaitForEndCall");
}

void CoDelegator::RunBatch(std::vector<Action>& calls) {
    std::vector<Action> batch;
    // Swapping first lets an action queue more calls without invalidating the loop below.
    batch.swap(calls);
    for (Action& action : batch)
        if (action) action();
}

engine::Routine CoDelegator::RunNextTick() {
    co_await engine::NextFrame{};
    RunBatch(mNextTickCalls);
    mNextTickRoutine = {};
    if (!mNextTickCalls.empty()) mNextTickRoutine = StartRoutine(RunNextTick(), "NextTickCall");
}

engine::Routine CoDelegator::RunWaitForEnd() {
    co_await engine::EndOfFrame{};
    RunBatch(mWaitForEndCalls);
    mWaitForEndRoutine = {};
    if (!mWaitForEndCalls.empty()) mWaitForEndRoutine = StartRoutine(RunWaitForEnd(), "WaitForEndCall");
}

void CoDelegator::OnDestroy() {
    // Read first, because the base call clears the instance pointer.
    const bool wasInstance = IsInstance();
    TzSceneSingleton::OnDestroy();
    if (!wasInstance) return;  // a duplicate removing itself owns none of the queues
    // Its routines die with it; calls left behind would run against the next scene's objects.
    mNextTickRoutine = {};
    mNextTickCalls.clear();
    mWaitForEndRoutine = {};
    mWaitForEndCalls.clear();
}

}  // namespace Brisk
