#pragma once

#include <vector>

#include "framework/observable/Observer.h"

namespace Brisk {

/// A source notified by hand. Observers are not owned; each must unregister before it dies.
class Subject {
public:
    Subject() = default;
    virtual ~Subject() = default;

    /// Appends `observer`; the same observer may be registered more than once.
    void Register(Observer* observer);
    /// Removes the first occurrence of `observer`.
    void UnRegister(Observer* observer);
    /// Calls ReCompute() on every observer, in registration order. Observers added or removed
    /// meanwhile take effect from the next Notify.
    void Notify();

    std::vector<Observer*> mObservers;
};

}  // namespace Brisk
