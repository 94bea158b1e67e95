/*
 * Holds a value with its default and spreads changes to two subscriber lists. Typed and untyped
 * writes meet in SetValueSkipping, which compares, stores and passes a change to Trigger; that
 * calls the immediate list and queues a Simulation call for the deferred one. Untyped subscribers
 * join the same lists through typed wrappers kept in callbacks.
 */
#pragma once

#include <algorithm>
#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Signal.h"
#include "framework/messages/Delegate.h"
#include "framework/messages/Simulation.h"
#include "framework/observable/GenericData.h"

namespace Brisk {

/// A data asset of one T with two kinds of subscribers: immediate ones run inside SetValue,
/// deferred ones from a Simulation call scheduled at delay 0 (the next Tick). Pending deferred
/// calls are cancelled when the asset dies.
template <class T>
class Data : public GenericData {
public:
    using Action = Delegate<const T&>;

    Data() = default;
    // defaultValue is declared before _value, so it copies the argument before the move; swapping
    // the declarations would break this.
    explicit Data(T value) : defaultValue(value), _value(std::move(value)) {}
    ~Data() override {
        for (auto& call : actions) {
            if (!call) continue;
            call->Cancel();
            // The queued lambda captures this, so it is dropped as well as cancelled.
            call->Action = nullptr;
        }
        if (initialized) engine::Application::OnQuitting().Disconnect(mQuitToken);
    }

    /// Installs, once, the quit hook that puts the default value back so a run's changes do not
    /// outlive it.
    void OnEnable() {
        if (initialized) return;
        initialized = true;
        mQuitToken = engine::Application::OnQuitting().Connect([this] { _value = defaultValue; });
    }

    const T& Value() const { return _value; }
    void Value(const T& value) { SetValue(value); }

    /// Stores `value` and, if it differs from the old one, tells the subscribers.
    void SetValue(const T& value) { SetValueSkipping(value, nullptr); }
    /// As SetValue, skipping `silentSubscriber`.
    void SetValue(const T& value, const Action& silentSubscriber) {
        SetValueSkipping(value, &silentSubscriber.Id());
    }

    void SubscribeImmediate(const Action& action, bool invokeActionOnSubscribe = false) {
        AddTo(subscribersImmediate, action, invokeActionOnSubscribe);
    }
    void Subscribe(const Action& action, bool invokeActionOnSubscribe = false) {
        AddTo(subscribers, action, invokeActionOnSubscribe);
    }
    void Unsubscribe(const Action& action) {
        RemoveFrom(subscribersImmediate, action);
        RemoveFrom(subscribers, action);
    }

    void SubscribeImmediate(const AnyAction& action, bool invokeActionOnSubscribe) override {
        if (auto wrapper = WrapperFor(action)) SubscribeImmediate(*wrapper, invokeActionOnSubscribe);
    }
    void Subscribe(const AnyAction& action, bool invokeActionOnSubscribe) override {
        if (auto wrapper = WrapperFor(action)) Subscribe(*wrapper, invokeActionOnSubscribe);
    }
    void Unsubscribe(const AnyAction& action) override {
        auto found = callbacks.find(action.Id());
        if (found == callbacks.end()) return;
        Unsubscribe(found->second);
        callbacks.erase(found);
    }

    std::any GetValue() const override { return _value; }
    // The held type must be exactly T: a float asset refuses std::any(5) and accepts
    // std::any(5.f). True means the type fitted, not that the value changed.
    bool SetValue(const std::any& obj) override {
        const T* value = std::any_cast<T>(&obj);
        if (value) SetValue(*value);
        return value != nullptr;
    }
    bool SetValueSilent(const std::any& obj, const AnyAction& silentSubscriber) override {
        const T* value = std::any_cast<T>(&obj);
        if (!value) return false;
        // The lists hold the wrapper, so its Id is the one to skip. An unknown subscriber silences
        // nobody.
        auto found = callbacks.find(silentSubscriber.Id());
        SetValueSkipping(*value, found == callbacks.end() ? nullptr : &found->second.Id());
        return true;
    }
    void SetCurrentValueAsDefault() override { defaultValue = _value; }
    // Writes the field directly and notifies nobody; TriggerUpdate can announce the value
    // afterwards.
    void SetDefaultValueAsValue() override { _value = defaultValue; }
    std::type_index GetValueType() const override { return typeid(T); }
    void TriggerUpdate() override { Trigger(_value, nullptr); }

    T defaultValue{};
    T _value{};
    /// The quit hook is installed.
    bool initialized = false;
    std::vector<Action> subscribersImmediate;
    std::vector<Action> subscribers;
    /// Untyped subscriber -> the typed wrapper that was subscribed for it.
    std::map<CallbackId, Action> callbacks;
    /// Pending deferred notifications; a null slot is free.
    std::vector<std::shared_ptr<Simulation::Call>> actions;

private:
    void SetValueSkipping(const T& value, const CallbackId* silent) {
        // A float NaN never equals itself, so storing one counts as a change each time.
        const bool changed = !(value == _value);
        _value = value;
        if (changed) Trigger(_value, silent);
    }

    void Trigger(const T& value, const CallbackId* silent) {
        CallAll(subscribersImmediate, value, silent);
        // Picked after the immediate calls, because one of them may set the value again and take a
        // free slot itself.
        const std::size_t slot = FreeSlot();
        auto call = Simulation::ScheduleCall(0.f);
        // Copied, as the Id behind the pointer may be gone when the call runs.
        std::optional<CallbackId> skip = silent ? std::optional<CallbackId>(*silent) : std::nullopt;
        // Keeps its own copy of the value: going from 1 to 5 to 7 before the Tick queues two
        // calls, one with 5 and one with 7. The subscriber list is read only when the call runs,
        // so it includes anyone who joined in between.
        call->Action = [this, slot, value, skip] {
            CallAll(subscribers, value, skip ? &*skip : nullptr);
            actions[slot] = nullptr;
        };
        actions[slot] = std::move(call);
    }

    // Slots are reused but never removed, so an index held by a queued lambda stays right. {call,
    // null, call} gives 1; {call, call} grows and gives 2.
    std::size_t FreeSlot() {
        auto free = std::find(actions.begin(), actions.end(), nullptr);
        if (free != actions.end()) return static_cast<std::size_t>(free - actions.begin());
        actions.emplace_back();
        return actions.size() - 1;
    }

    static void CallAll(const std::vector<Action>& list, const T& value, const CallbackId* skip) {
        // Iterates a copy, so an action may subscribe or unsubscribe without disturbing the loop.
        const std::vector<Action> copy = list;
        for (const Action& action : copy)
            if (!skip || !(action.Id() == *skip)) action(value);
    }

    // A repeated subscription returns before the invoke, so the action is not called again. The
    // first call runs right here, even for the deferred list.
    void AddTo(std::vector<Action>& list, const Action& action, bool invokeActionOnSubscribe) {
        if (std::find(list.begin(), list.end(), action) != list.end()) return;
        list.push_back(action);
        if (invokeActionOnSubscribe) action(_value);
    }

    static void RemoveFrom(std::vector<Action>& list, const Action& action) {
        auto it = std::find(list.begin(), list.end(), action);
        if (it != list.end()) list.erase(it);
    }

    /// The typed wrapper for an untyped subscriber, made on first use.
    const Action* WrapperFor(const AnyAction& action) {
        auto [found, created] = callbacks.try_emplace(action.Id());
        if (created) found->second = Action::Lambda([action](const T& value) { action(std::any(value)); });
        return &found->second;
    }

    engine::Signal<>::Token mQuitToken = 0;
};

}  // namespace Brisk
