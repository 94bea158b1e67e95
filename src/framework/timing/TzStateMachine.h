#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/scene/Component.h"

namespace Brisk {

/// A state value of any enumeration: its type, its number and the name its methods are found by.
struct StateValue {
    std::type_index type = typeid(void);
    int value = 0;
    std::string name;
};

/// A component base that routes per-state behaviour to handlers named after the state:
/// "<State>_EnterState", "<State>_SuperUpdate", "<State>_ExitState". A subclass registers its
/// state names and its handlers in its constructor; each state's handlers are looked up once.
/// The owner calls StateUpdate() once per frame.
class TzStateMachine : public engine::Component {
public:
    using Callback = std::function<void()>;
    /// A state is held as an object; identity, not value, decides whether a change is a change.
    using StatePtr = std::shared_ptr<const StateValue>;

    struct State {
        Callback DoSuperUpdate = DoNothing;
        Callback enterState = DoNothing;
        Callback exitState = DoNothing;
        StatePtr currentState;
    };

    const StatePtr& currentState() const { return state.currentState; }
    /// Changes state unless `value` is the very state object already held (an equal value held
    /// in another object still changes state): the old state's exit handler runs, then the new
    /// state's enter handler.
    void SetCurrentState(StatePtr value);
    /// Each call holds a new state object, so it always changes state; keep the object from
    /// MakeState and pass it again to leave the state alone.
    template <class E>
    void SetCurrentState(E value) {
        SetCurrentState(MakeState(value));
    }
    /// A state object of `value`, named as registered.
    template <class E>
    StatePtr MakeState(E value) const {
        StateValue made{std::type_index(typeid(E)), static_cast<int>(value), {}};
        auto it = mStateNames.find({made.type, made.value});
        if (it != mStateNames.end()) made.name = it->second;
        return std::make_shared<const StateValue>(std::move(made));
    }
    template <class E>
    bool IsInState(E value) const {
        return state.currentState && state.currentState->type == std::type_index(typeid(E)) &&
               state.currentState->value == static_cast<int>(value);
    }

    /// EarlyGlobalSuperUpdate, the state's SuperUpdate handler, LateGlobalSuperUpdate.
    void StateUpdate();

    virtual void EarlyGlobalSuperUpdate() {}
    virtual void LateGlobalSuperUpdate() {}

    static void DoNothing() {}

    /// Seconds of game time (scaled) at which the current state was entered.
    float timeEnteredState = 0.f;
    State state;
    StatePtr lastState;

protected:
    /// Names an enumeration value; its handlers are found as "<name>_<root>".
    template <class E>
    void RegisterState(E value, std::string name) {
        mStateNames[{std::type_index(typeid(E)), static_cast<int>(value)}] = std::move(name);
    }
    /// Binds a handler such as "Run_EnterState" to a member function of the subclass.
    template <class D>
    void RegisterHandler(std::string methodName, void (D::*method)()) {
        D* self = static_cast<D*>(this);
        mHandlers[std::move(methodName)] = [self, method] { (self->*method)(); };
    }

private:
    using StateKey = std::pair<std::type_index, int>;

    void ChangingState();
    void ConfigureCurrentState();
    Callback ConfigureDelegate(const std::string& methodRoot, Callback Default);

    std::map<StateKey, std::string> mStateNames;
    std::unordered_map<std::string, Callback> mHandlers;
    std::map<StateKey, std::unordered_map<std::string, Callback>> _cache;
};

}  // namespace Brisk
