/*
 * Stores the subscriptions behind the typed templates of EventManager and dispatches records to
 * them. s_Events holds one shared handler list per record class, and s_EventLookups holds the same
 * subscriptions as (class, listener) pairs; adding, removing and clearing must change both
 * together.
 */
#include "framework/messages/EventManager.h"

#include <algorithm>

namespace Brisk {

std::unordered_map<std::type_index, std::shared_ptr<const EventManager::HandlerList>> EventManager::s_Events;
std::set<EventManager::LookupKey> EventManager::s_EventLookups;

void EventManager::AddWrapper(std::type_index type, const CallbackId& id, Wrapper wrapper) {
    // The insert fails for a pair already present, so a repeated add keeps the listener's first
    // place in the order.
    if (!s_EventLookups.insert({type, id}).second) return;
    auto& slot = s_Events[type];
    // The slot is null for a class that had no listeners, and the new list then starts empty.
    auto list = slot ? std::make_shared<HandlerList>(*slot) : std::make_shared<HandlerList>();
    list->push_back({id, std::move(wrapper)});
    slot = std::move(list);
}

void EventManager::RemoveWrapper(std::type_index type, const CallbackId& id) {
    auto lookup = s_EventLookups.find({type, id});
    if (lookup == s_EventLookups.end()) return;
    s_EventLookups.erase(lookup);
    auto found = s_Events.find(type);
    if (found == s_Events.end()) return;
    auto list = std::make_shared<HandlerList>(*found->second);
    std::erase_if(*list, [&id](const Entry& e) { return e.id == id; });
    // Dropping the entry means a class present in the map has at least one handler.
    if (list->empty())
        s_Events.erase(found);
    else
        found->second = std::move(list);
}

void EventManager::Broadcast(const GameEvent& evt) {
    auto found = s_Events.find(typeid(evt));
    if (found == s_Events.end()) return;
    // Hold the list itself: handlers that subscribe or unsubscribe replace the map's copy.
    std::shared_ptr<const HandlerList> list = found->second;
    for (const Entry& entry : *list)
        entry.wrapper(evt);
}

std::size_t EventManager::ListenerCount(std::type_index type) {
    auto found = s_Events.find(type);
    return found == s_Events.end() ? 0 : found->second->size();
}

void EventManager::Clear() {
    s_Events.clear();
    s_EventLookups.clear();
}

}  // namespace Brisk
