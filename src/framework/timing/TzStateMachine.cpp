/*
 * Switches states by swapping three callbacks, resolved by name from the registered handlers. A
 * change records the old state and the entry time, runs the old exit callback, then installs the
 * new callbacks and runs enter.
 */
#include "framework/timing/TzStateMachine.h"

#include "engine/core/Time.h"

namespace Brisk {

void TzStateMachine::SetCurrentState(StatePtr value) {
    if (value == state.currentState) return;
    ChangingState();
    // The exit handler runs after this, so it already sees the new state here and the old one in
    // lastState.
    state.currentState = std::move(value);
    ConfigureCurrentState();
}

void TzStateMachine::StateUpdate() {
    EarlyGlobalSuperUpdate();
    state.DoSuperUpdate();
    LateGlobalSuperUpdate();
}

void TzStateMachine::ChangingState() {
    lastState = state.currentState;
    timeEnteredState = static_cast<float>(engine::Time::GameTime());
}

void TzStateMachine::ConfigureCurrentState() {
    // The exit handler still belongs to the state being left.
    if (state.exitState) state.exitState();
    state.DoSuperUpdate = ConfigureDelegate("SuperUpdate", DoNothing);
    state.enterState = ConfigureDelegate("EnterState", DoNothing);
    state.exitState = ConfigureDelegate("ExitState", DoNothing);
    if (state.enterState) state.enterState();
}

TzStateMachine::Callback TzStateMachine::ConfigureDelegate(const std::string& methodRoot, Callback Default) {
    if (!state.currentState) return Default;  // a state cleared to none has no handlers
    const StateValue& current = *state.currentState;
    // The key leaves out the name. A miss stores Default, so a handler registered after the first
    // lookup is not picked up.
    auto& lookups = _cache[{current.type, current.value}];
    auto it = lookups.find(methodRoot);
    if (it == lookups.end()) {
        auto handler = mHandlers.find(current.name + "_" + methodRoot);
        it = lookups.emplace(methodRoot, handler != mHandlers.end() ? handler->second : std::move(Default))
                 .first;
    }
    return it->second;
}

}  // namespace Brisk
