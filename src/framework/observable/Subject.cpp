/*
 * Keeps the observer list and notifies from a copy of it, so a ReCompute may register or
 * unregister observers without breaking the loop.
 */
#include "framework/observable/Subject.h"

#include <algorithm>

namespace Brisk {

void Subject::Register(Observer* observer) {
    mObservers.push_back(observer);
}

void Subject::UnRegister(Observer* observer) {
    auto it = std::find(mObservers.begin(), mObservers.end(), observer);
    if (it != mObservers.end()) mObservers.erase(it);
}

void Subject::Notify() {
    const std::vector<Observer*> observers = mObservers;
    for (Observer* observer : observers)
        observer->ReCompute();
}

}  // namespace Brisk
