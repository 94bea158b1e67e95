#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Animation;

/// A move between two states of an Animator.
struct AnimatorTransition {
    std::string from;     // state left; empty means any state
    std::string trigger;  // trigger that fires it; empty means "when the from state's clip ends"
    std::string to;       // state entered
};

/// A tiny state machine over the clips of the Animation on the same object: each state plays the
/// clip of its name. Triggers stay set until a transition uses them (as "Close" waits for a tip to
/// be showing). Transitions are tried once per Update, in the order listed, one per frame.
class Animator : public Component {
public:
    /// State entered on Start and by Rebind; empty means the Animation's default clip.
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    /// Clears every trigger and restarts the default state from its beginning.
    void Rebind();
    const std::string& currentState() const { return mState; }

    void Start() override;
    void Update() override;

private:
    Animation* animation() const;
    void Enter(const std::string& state);
    bool StateClipEnded() const;
    /// Fires the first transition that applies; false when none does.
    bool TryTransition();

    std::vector<std::string> mTriggers;
    std::string mState;
    bool mEntered = false;
};

}  // namespace engine
