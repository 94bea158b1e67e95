#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/singleton/TzSceneSingleton.h"

namespace Brisk {

/// Runs routines for code that is not a component, and batches calls for the next frame or the
/// end of this frame: however many calls are queued, one routine of each kind runs them in order.
/// A call queued while its batch runs goes to the next batch.
class CoDelegator : public TzSceneSingleton<CoDelegator> {
public:
    using Action = std::function<void()>;

    /// Starts `routine` on the CoDelegator component.
    static engine::RoutineHandle StartRoutine(engine::Routine routine, std::string name = {});
    static void StopRoutineEx(engine::RoutineHandle handle);
    /// Stops the first running routine of that name.
    static void StopRoutineEx(std::string_view name);

    /// Runs `action` in the next frame, after Update.
    static void NextTickCall(Action action);
    /// Runs `action` at the end of this frame, after rendering.
    static void WaitForEndCall(Action action);

    void OnDestroy() override;

    static inline engine::RoutineHandle mNextTickRoutine;
    static inline std::vector<Action> mNextTickCalls;
    static inline engine::RoutineHandle mWaitForEndRoutine;
    static inline std::vector<Action> mWaitForEndCalls;

private:
    static engine::Routine RunNextTick();
    static engine::Routine RunWaitForEnd();
    /// Runs the calls queued so far; those queued meanwhile stay for the next batch.
    static void RunBatch(std::vector<Action>& calls);
};

}  // namespace Brisk
