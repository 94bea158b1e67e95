#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/messages/Delegate.h"
#include "framework/messages/GameEvent.h"

namespace Brisk {

/// Typed events: listeners subscribe per record class and get the record on Broadcast.
///
/// A listener is identified by its Delegate (owner + member function, free function, or the
/// Delegate returned for a lambda), so adding it twice keeps one subscription and it can be
/// removed later. Each class's handler list is replaced, never edited, when listeners change:
/// a dispatch keeps the list it started with and runs every handler that was subscribed at that
/// moment, whatever those handlers add or remove. An exception from a handler ends the dispatch.
class EventManager {
public:
    template <class T>
    using Listener = Delegate<const T&>;

    template <class T>
    static void AddListener(const Listener<T>& evt) {
        AddWrapper(typeid(T), evt.Id(), [evt](const GameEvent& e) { evt(static_cast<const T&>(e)); });
    }
    template <class T, class C>
    static void AddListener(C* owner, void (C::*method)(const T&)) {
        AddListener<T>(Listener<T>(owner, method));
    }
    template <class T>
    static void AddListener(void (*function)(const T&)) {
        AddListener<T>(Listener<T>(function));
    }
    /// For lambdas: returns the Delegate to pass to RemoveListener.
    template <class T, class F>
    requires(std::is_invocable_v<F&, const T&> && !std::is_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, Listener<T>>)
        [[nodiscard]] static Listener<T> AddListener(F&& function) {
        auto listener = Listener<T>::Lambda(std::forward<F>(function));
        AddListener<T>(listener);
        return listener;
    }

    template <class T>
    static void RemoveListener(const Listener<T>& evt) {
        RemoveWrapper(typeid(T), evt.Id());
    }
    template <class T, class C>
    static void RemoveListener(C* owner, void (C::*method)(const T&)) {
        RemoveListener<T>(Listener<T>(owner, method));
    }
    template <class T>
    static void RemoveListener(void (*function)(const T&)) {
        RemoveListener<T>(Listener<T>(function));
    }

    /// Runs the listeners of the exact run-time class of `evt`, in the order they were added.
    static void Broadcast(const GameEvent& evt);

    template <class T>
    static std::size_t ListenerCount() {
        return ListenerCount(typeid(T));
    }
    static std::size_t ListenerCount(std::type_index type);

    /// Drops every listener (tests, restart).
    static void Clear();

private:
    using Wrapper = std::function<void(const GameEvent&)>;
    struct Entry {
        CallbackId id;
        Wrapper wrapper;
    };
    using HandlerList = std::vector<Entry>;
    using LookupKey = std::pair<std::type_index, CallbackId>;

    static void AddWrapper(std::type_index type, const CallbackId& id, Wrapper wrapper);
    static void RemoveWrapper(std::type_index type, const CallbackId& id);

    static std::unordered_map<std::type_index, std::shared_ptr<const HandlerList>> s_Events;
    /// Every subscribed (record class, listener) pair; guards against double subscription.
    static std::set<LookupKey> s_EventLookups;
};

}  // namespace Brisk
