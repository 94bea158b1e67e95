/*
 * Keeps one signal per pointer event type, indexed by the enum value, and a bit mask of the types
 * that have listeners. Each method that changes the listeners rebuilds the mask afterwards.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

namespace {
std::size_t Index(PointerEventType type) {
    return static_cast<std::size_t>(type);
}
}  // namespace

EventTrigger::Token EventTrigger::Add(PointerEventType type, Callback callback) {
    const Token token = mSignals[Index(type)].Connect(std::move(callback));
    RefreshMask();
    return token;
}

void EventTrigger::Remove(PointerEventType type, Token token) {
    mSignals[Index(type)].Disconnect(token);
    RefreshMask();
}

void EventTrigger::RemoveAll(PointerEventType type) {
    mSignals[Index(type)].DisconnectAll();
    RefreshMask();
}

bool EventTrigger::Has(PointerEventType type) const {
    return !mSignals[Index(type)].Empty();
}

void EventTrigger::Raise(PointerEventType type, const PointerEvent& e) const {
    mSignals[Index(type)].Emit(e);
}

void EventTrigger::RefreshMask() {
    // Rebuilding from zero drops a type's bit only when its last listener is gone; removing one of
    // two leaves it set.
    mMask = 0;
    for (std::size_t i = 0; i < mSignals.size(); ++i)
        if (!mSignals[i].Empty()) mMask |= MaskOf(static_cast<PointerEventType>(i));
}

}  // namespace engine
