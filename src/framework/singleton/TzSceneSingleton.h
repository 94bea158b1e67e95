#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Brisk {

/// A scene component with one instance: Instance() adopts an existing T of the active scene
/// (inactive ones included) or creates an object named after T that carries one. A second T that
/// is created later removes itself with its object. Subclasses that override Awake or OnDestroy
/// call these first.
template <class T>
class TzSceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (!_Instance) Adopt(FindOrCreate());
        return _Instance;
    }
    static bool HasInstance() { return _Instance != nullptr; }
    /// Forgets the instance without destroying it (engine restart, tests).
    static void ResetInstance() { _Instance = nullptr; }

    void Awake() override {
        // When Instance() is creating this very component, AddComponent runs this Awake inside it;
        // the inner Instance() then finds and adopts this component, and the outer call keeps it.
        if (Instance() == this) return;
        engine::Log::Warning("has instance destory typename:" + engine::SimpleTypeName<T>() +
                             ", name:" + gameObject().name);
        engine::GameObject::Destroy(&gameObject());
    }
    void OnDestroy() override {
        if (IsInstance()) _Instance = nullptr;
    }

    /// Runs once, on the first access after which this component is the instance.
    virtual void InitSingleton() {}

protected:
    bool IsInstance() const { return _Instance == this; }

private:
    static T* FindOrCreate() {
        engine::Scene* scene = engine::Scene::Active();
        if (T* found = scene ? scene->FindObjectOfType<T>(true) : nullptr) return found;
        return engine::GameObject::Create(engine::SimpleTypeName<T>())->template AddComponent<T>();
    }
    static void Adopt(T* candidate) {
        if (_Instance || !candidate) return;
        _Instance = candidate;
        _Instance->InitSingleton();
    }

    static inline T* _Instance = nullptr;
};

}  // namespace Brisk
