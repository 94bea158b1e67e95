#pragma once

#include <any>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/messages/HeapQueue.h"

namespace Brisk {

/// Calls and events run at a later game time (engine::Time::GameTime(), seconds, scaled),
/// kept in a min-heap by due time and run by Tick() once per frame.
///
/// Ownership: every event is held by shared_ptr. The queue holds one reference while the event
/// is pending and a pool holds one while it waits for reuse; a caller may keep the pointer that
/// Schedule returned (to cancel it or read IsTriggered) without it dangling after it ran. An
/// event's own action must not capture that shared_ptr (it would own itself): capture the raw
/// pointer and use Reschedule(*self, delay).
class Simulation {
public:
    /// Event<> is the abstract base of every event; Event<T> adds the per-class OnExecute hook.
    template <class T = void>
    class Event;
    class Call;
    template <class F>
    class CallWithArgs;
    template <class T>
    class InstanceRegister;

    /// A T from T's pool, or a new T when the pool is empty.
    template <class T>
    static std::shared_ptr<T> New();
    /// Queues a T due `tick` seconds from now.
    template <class T>
    static std::shared_ptr<T> Schedule(float tick);
    /// Queues a Call due `tick` seconds from now; set its Action afterwards.
    static std::shared_ptr<Call> ScheduleCall(float tick);
    /// Queues `ev` again, due `tick` seconds from now. Null (logged) if `ev` is not held by a shared_ptr.
    template <class T>
    requires std::is_base_of_v<Event<>, T>
    static std::shared_ptr<T> Reschedule(T& ev, float tick);
    template <class T>
    static std::shared_ptr<T> Reschedule(const std::shared_ptr<T>& ev, float tick) {
        return Reschedule(*ev, tick);
    }
    /// Drops every queued event.
    static void Clear();

    template <class T>
    static T* GetModel();
    template <class T>
    static void SetModel(std::unique_ptr<T> instance);
    template <class T>
    static void DestroyModel();

    /// Runs every event due at the current game time; returns the number still queued.
    static int Tick();

private:
    using Pool = std::vector<std::shared_ptr<Event<>>>;

    static float Now();
    static void CacheEvent(std::shared_ptr<Event<>> ev);

    static HeapQueue<std::shared_ptr<Event<>>> eventQueue;
    static std::unordered_map<std::type_index, Pool> eventPools;
};

template <>
class Simulation::Event<void> : public std::enable_shared_from_this<Simulation::Event<void>> {
public:
    virtual ~Event() = default;

    /// Due time in seconds of game time.
    float tick = 0.f;
    /// When set, the event returns to its class's pool after it ran.
    bool ShouldCache = false;

    /// Orders by tick like a float three-way compare (NaN sorts first).
    virtual int CompareTo(const Event& other) const {
        if (tick < other.tick) return -1;
        if (tick > other.tick) return 1;
        if (tick == other.tick) return 0;
        return std::isnan(tick) ? (std::isnan(other.tick) ? 0 : -1) : 1;
    }
    virtual void Execute() = 0;
    virtual bool Precondition() { return true; }
    virtual void ExecuteEvent() {
        if (Precondition()) Execute();
    }
    /// Resets the event after it ran, before it may be reused.
    virtual void Cleanup() {}
};

template <class T>
class Simulation::Event : public Simulation::Event<void> {
public:
    /// Runs after every executed T.
    static inline std::function<void(T&)> OnExecute;

    void ExecuteEvent() override {
        if (!Precondition()) return;
        Execute();
        if (OnExecute) OnExecute(static_cast<T&>(*this));
    }
};

/// A parameterless action at a later time; cancel it to drop it unrun.
class Simulation::Call : public Simulation::Event<Simulation::Call> {
public:
    std::function<void()> Action;
    bool IsCanceled = false;
    bool IsTriggered = false;

    void Cancel() { IsCanceled = true; }
    bool Precondition() override { return !IsCanceled; }
    void Execute() override {
        if (Action) Action();
        IsTriggered = true;
    }
    void Cleanup() override {
        Action = nullptr;
        IsCanceled = false;
    }
};

namespace detail {

template <class Signature>
struct ArgsInvoker;

template <class R, class... A>
struct ArgsInvoker<std::function<R(A...)>> {
    /// Calls `action` with `args` unboxed as its parameters; false when count or types differ.
    template <class F>
    static bool Invoke(F& action, const std::vector<std::any>& args) {
        if (args.size() != sizeof...(A)) return false;
        return InvokeAt(action, args, std::index_sequence_for<A...>{});
    }

private:
    template <class F, std::size_t... I>
    static bool InvokeAt(F& action, [[maybe_unused]] const std::vector<std::any>& args,
                         std::index_sequence<I...>) {
        std::tuple<const std::decay_t<A>*...> values{std::any_cast<std::decay_t<A>>(&args[I])...};
        if ((... || (std::get<I>(values) == nullptr))) return false;
        std::invoke(action, *std::get<I>(values)...);
        return true;
    }
};

}  // namespace detail

/// An action with a list of boxed arguments, unboxed to the action's parameter types.
template <class F>
class Simulation::CallWithArgs : public Simulation::Event<Simulation::CallWithArgs<F>> {
public:
    F Action{};
    std::vector<std::any> args;

    void Execute() override {
        using Signature = decltype(std::function{std::declval<F&>()});
        if (!Action) return;
        if (!detail::ArgsInvoker<Signature>::Invoke(Action, args))
            engine::Log::Error("CallWithArgs: arguments do not match the action");
    }
    void Cleanup() override {
        Action = F{};
        args.clear();
    }
};

/// One shared model instance per type.
template <class T>
class Simulation::InstanceRegister {
public:
    static inline std::unique_ptr<T> instance = std::make_unique<T>();
};

template <class T>
std::shared_ptr<T> Simulation::New() {
    auto [found, created] = eventPools.try_emplace(std::type_index(typeid(T)));
    Pool& pool = found->second;
    if (created) pool.push_back(std::make_shared<T>());
    if (pool.empty()) return std::make_shared<T>();
    auto ev = std::static_pointer_cast<T>(std::move(pool.back()));
    pool.pop_back();
    return ev;
}

template <class T>
std::shared_ptr<T> Simulation::Schedule(float tick) {
    auto ev = New<T>();
    ev->tick = Now() + tick;
    eventQueue.Push(ev);
    return ev;
}

template <class T>
requires std::is_base_of_v<Simulation::Event<>, T> std::shared_ptr<T> Simulation::Reschedule(T& ev,
                                                                                             float tick) {
    std::shared_ptr<Event<>> self = ev.weak_from_this().lock();
    if (!self) {
        engine::Log::Error("Reschedule: the event is not held by a shared_ptr");
        return nullptr;
    }
    ev.tick = Now() + tick;
    eventQueue.Push(self);
    return std::static_pointer_cast<T>(std::move(self));
}

template <class T>
T* Simulation::GetModel() {
    return InstanceRegister<T>::instance.get();
}

template <class T>
void Simulation::SetModel(std::unique_ptr<T> instance) {
    InstanceRegister<T>::instance = std::move(instance);
}

template <class T>
void Simulation::DestroyModel() {
    InstanceRegister<T>::instance.reset();
}

}  // namespace Brisk
