#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "framework/observable/Expr.h"
#include "framework/observable/Observer.h"
#include "framework/observable/Subject.h"

namespace Brisk {

/// A cached computed value: holds the result of its expression and recomputes it whenever a
/// source it observes (a Subject or a parameterless change signal) reports a change. Reads in
/// between return the cached value.
///
/// Sources are not owned and must outlive the value, or the value must be disposed first.
/// Destroying the value detaches it from its sources without logging.
template <class T>
class StateVal : public Subject, public Observer {
public:
    StateVal() = default;
    explicit StateVal(bool forceCompute) : mForceCompute(forceCompute) {}
    ~StateVal() override { Detach(); }
    StateVal(const StateVal&) = delete;
    StateVal& operator=(const StateVal&) = delete;

    StateVal& BindExpr(Expr<T> action) {
        mComputer = std::move(action);
        return *this;
    }
    /// `action` runs once, right after the first computation; wire the sources there so a value
    /// that is never read never recomputes.
    StateVal& BindInted(std::function<void()> action) {
        OnInited = std::move(action);
        return *this;
    }
    StateVal& Observe(Subject& subject) {
        subject.Register(this);
        mObserveredSubjects.push_back(&subject);
        return *this;
    }
    StateVal& Observe(engine::Signal<>& changeEvent) {
        auto token = changeEvent.Connect([this] { ReCompute(); });
        mObserveredEvents.push_back({&changeEvent, token});
        return *this;
    }

    /// The cached value; the first read computes it.
    T Val() {
        if (!inited) Init();
        if (mForceCompute) _val = ComputeVal();
        return _val;
    }
    /// Stores `value` and notifies this value's own observers, even when it did not change.
    void SetVal(T value) {
        _val = std::move(value);
        Notify();
    }

    void Init() {
        ReCompute();
        inited = true;
        if (OnInited) OnInited();
    }

    void ReCompute() override { SetVal(ComputeVal()); }

    /// Stops listening to every source; the cached value and the binding stay.
    virtual void Dispose() {
        engine::Log::Info(
            "Dispose StateVal mObserveredSubjects:" + std::to_string(mObserveredSubjects.size()) +
            ",mObserveredEvents:" + std::to_string(mObserveredEvents.size()));
        Detach();
    }

    /// The expression's result, or T{} when none is bound.
    virtual T ComputeVal() { return mComputer ? mComputer() : T{}; }

    struct ObservedEvent {
        engine::Signal<>* event;
        engine::Signal<>::Token token;
    };

    T _val{};
    Expr<T> mComputer;
    std::function<void()> OnInited;
    bool inited = false;
    bool mForceCompute = false;
    std::vector<ObservedEvent> mObserveredEvents;
    std::vector<Subject*> mObserveredSubjects;

private:
    void Detach() {
        for (Subject* subject : mObserveredSubjects)
            subject->UnRegister(this);
        for (const ObservedEvent& observed : mObserveredEvents)
            observed.event->Disconnect(observed.token);
        mObserveredSubjects.clear();
        mObserveredEvents.clear();
    }
};

}  // namespace Brisk
