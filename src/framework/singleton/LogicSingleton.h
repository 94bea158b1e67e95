#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Brisk {

/// Base of every game-logic manager. Init() creates the manager's keys, reads its tables and
/// subscribes to messages; LogicUpdate() and Clear() are plain methods called by name.
class ILogicSingleton {
public:
    virtual ~ILogicSingleton() = default;
    virtual void Init() {}
};

/// A logic manager exists only after an explicit Create() from the launch sequence.
template <class T>
class LogicSingleton : public ILogicSingleton {
public:
    /// Creates a new instance (replacing any old one, which is dropped unsubscribed) and runs Init().
    static T* Create() {
        _instance = std::make_unique<T>();
        _instance->Init();
        return _instance.get();
    }
    /// Null (after logging "{0} has not InitInstance!") until Create() ran.
    static T* Instance() {
        if (!_instance) engine::Log::Error(engine::SimpleTypeName<T>() + " has not InitInstance!");
        return _instance.get();
    }
    static bool HasInstance() { return _instance != nullptr; }
    static void SetInstance(std::unique_ptr<T> instance) { _instance = std::move(instance); }
    static void DestroyInstance() { _instance.reset(); }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Brisk
