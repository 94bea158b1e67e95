#pragma once

#include <functional>
#include <map>
#include <optional>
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

    /// Same enumeration and same value; the name does not take part.
    bool Is(const StateValue& other) const { return type == other.type && value == other.value; }
};

/// A component base that routes per-state behaviour to handlers named after the state:
/// "<State>_EnterState", "<State>_SuperUpdate", "<State>_ExitState". A subclass registers its
/// state names and its handlers in its constructor; each state's handlers are looked up once.
/// The owner calls StateUpdate() once per frame.
class TzStateMachine : public engine::Component {
public:
    using Callback = std::function<void()>;

    struct State {
        Callback DoSuperUpdate = DoNothing;
        Callback enterState = DoNothing;
        Callback exitState = DoNothing;
        std::optional<StateValue> currentState;
    };

    const std::optional<StateValue>& currentState() const { return state.currentState; }
    /// Changes state unless `value` is the state already held: the old state's exit handler runs,
    /// then the new state's enter handler.
    void SetCurrentState(const StateValue& value);
    template <class E>
    void SetCurrentState(E value) {
        SetCurrentState(MakeState(value));
    }
    template <class E>
    bool IsInState(E value) const {
        return state.currentState && state.currentState->Is(MakeState(value));
    }

    /// EarlyGlobalSuperUpdate, the state's SuperUpdate handler, LateGlobalSuperUpdate.
    void StateUpdate();

    virtual void EarlyGlobalSuperUpdate() {}
    virtual void LateGlobalSuperUpdate() {}

    static void DoNothing() {}

    /// Seconds of game time (scaled) at which the current state was entered.
    float timeEnteredState = 0.f;
    State state;
    std::optional<StateValue> lastState;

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

    template <class E>
    StateValue MakeState(E value) const {
        StateValue made{std::type_index(typeid(E)), static_cast<int>(value), {}};
        auto it = mStateNames.find({made.type, made.value});
        if (it != mStateNames.end()) made.name = it->second;
        return made;
    }

    void ChangingState();
    void ConfigureCurrentState();
    Callback ConfigureDelegate(const std::string& methodRoot, Callback Default);

    std::map<StateKey, std::string> mStateNames;
    std::unordered_map<std::string, Callback> mHandlers;
    std::map<StateKey, std::unordered_map<std::string, Callback>> _cache;
};

}  // namespace Brisk
