/*
 * Folds a component's own flags and its object's active state into one live flag, fires OnEnable
 * or OnDisable when that flag flips, and hands routine work to the shared scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::~Component() {
    RoutineScheduler::ForgetOwner(*this);
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    const bool live = !mDestroyed && mEnabled && mGameObject && mGameObject->activeInHierarchy();
    if (live == mLive) return;
    // Stored before the hook runs, so an OnEnable that disables its own component re-enters here,
    // sees a change and gets its OnDisable.
    mLive = live;
    if (live) {
        mGameObject->scene().ComponentLive(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return RoutineScheduler::Instance().Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle handle) {
    RoutineScheduler::Instance().Stop(handle);
}
void Component::StopRoutine(std::string_view name) {
    RoutineScheduler::Instance().Stop(this, name);
}
void Component::StopAllRoutines() {
    RoutineScheduler::Instance().StopAll(this);
}

}  // namespace engine
