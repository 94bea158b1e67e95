/*
 * Runs a state machine whose states are clip names. Every state change goes through Enter, which
 * records the state and plays its clip on the sibling Animation; Update then looks for a
 * transition whose source state matches and whose trigger is set or whose clip has ended.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

namespace engine {

Animation* Animator::animation() const {
    return gameObject().GetComponent<Animation>();
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger is held at most once, so setting it twice before it is used still fires one
    // transition.
    if (!IsTriggerSet(trigger)) mTriggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(mTriggers, trigger);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(mTriggers.begin(), mTriggers.end(), trigger) != mTriggers.end();
}

void Animator::Rebind() {
    mTriggers.clear();
    const Animation* anim = animation();
    Enter(defaultState.empty() && anim ? std::string(anim->DefaultClipName()) : defaultState);
}

void Animator::Start() {
    // A Rebind made before Start has already entered a state, and it is not restarted here.
    if (!mEntered) Rebind();
}

void Animator::Update() {
    TryTransition();
}

void Animator::Enter(const std::string& state) {
    mState = state;
    mEntered = true;
    if (Animation* anim = animation()) anim->Play(state);
}

bool Animator::StateClipEnded() const {
    const Animation* anim = animation();
    // The name check keeps a different clip, played directly on the Animation, from counting as
    // the end of this state.
    return anim && !anim->IsPlaying() && anim->currentClip() && anim->currentClip()->name == mState;
}

bool Animator::TryTransition() {
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && t.from != mState) continue;
        if (t.trigger.empty() ? !StateClipEnded() : !IsTriggerSet(t.trigger)) continue;
        // The trigger is used up before entering, so it cannot fire a second transition on the
        // next Update.
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        Enter(t.to);
        return true;
    }
    return false;
}

}  // namespace engine
