#pragma once

#include <memory>

namespace Brisk {

/// Empty base of every plain singleton.
class ITzSingleton {
public:
    virtual ~ITzSingleton() = default;

protected:
    ITzSingleton() = default;
};

/// A plain object created lazily on first access with its default constructor.
template <class T>
class TzSingleton : public ITzSingleton {
public:
    static T& Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }
    static void DestroyInstance() { _instance.reset(); }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Brisk
