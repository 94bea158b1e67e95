#pragma once

#include <functional>
#include <utility>

#include "framework/messages/CallbackId.h"

namespace Brisk {

/// A callback that can be found again by identity, so the same handler can be removed later and
/// is not subscribed twice. Equality compares identities only.
template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    template <class C>
    Delegate(C* owner, void (C::*method)(Args...))
        : mId(CallbackId::ForPointer(owner, method)),
          mFunction([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    template <class C>
    Delegate(const C* owner, void (C::*method)(Args...) const)
        : mId(CallbackId::ForPointer(owner, method)),
          mFunction([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    explicit Delegate(void (*function)(Args...))
        : mId(CallbackId::ForPointer(nullptr, function)), mFunction(function) {}

    /// Wraps any callable under a new identity; keep the result to remove it again.
    static Delegate Lambda(Function function) { return Delegate(CallbackId::Unique(), std::move(function)); }

    void operator()(Args... args) const { mFunction(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(mFunction); }
    const CallbackId& Id() const { return mId; }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a.mId == b.mId; }

private:
    Delegate(CallbackId id, Function function) : mId(id), mFunction(std::move(function)) {}

    CallbackId mId;
    Function mFunction;
};

}  // namespace Brisk
