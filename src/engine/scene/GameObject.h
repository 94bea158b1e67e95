#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A scene object: name, tag, render layer, active flag, a Transform and its components.
/// Objects belong to a Scene, which owns their memory; Destroy() releases them at the end of
/// the frame, so pointers held during the frame stay valid.
class GameObject {
public:
    /// Creates an object in the active scene, under `parent` when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// Destroys the object, its children and their components (at once for the hooks, memory at
    /// the end of the frame). Safe to call twice.
    static void Destroy(GameObject* object);
    /// Destroys after `delaySeconds` of scaled game time.
    static void Destroy(GameObject* object, float delaySeconds);
    /// Removes one component (not the Transform).
    static void Destroy(Component* component);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    static constexpr std::size_t kNoPoolSlot = static_cast<std::size_t>(-1);
    /// Kept by an object pool that files this object among its idle ones: its place there, so the
    /// pool tells in constant time whether the object is filed already.
    std::size_t poolSlot = kNoPoolSlot;

    Transform& transform() const { return *mTransform; }
    Scene& scene() const { return *mScene; }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool IsDestroyed() const { return mDestroyed; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// Attaches an already created component (templates create them by type name).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    /// First component of type T (or derived from T), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    /// Depth-first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&found](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&out](const GameObject& go) {
            for (T* t : go.GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    /// Re-evaluates the live state of every component below this object.
    void RefreshHierarchyLive(bool stopRoutinesWhenInactive);
    /// Recomputes activeInHierarchy for this object and all below it; runs before any hook, so
    /// each hook sees the new state everywhere.
    void CacheActiveInHierarchy();
    void DestroyHooks();
    /// Visits this object and its descendants depth-first until `visit` returns false.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (Transform* child : mTransform->children())
            if (!child->gameObject().VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }

    Scene* mScene;
    Transform* mTransform = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;  // kept by CacheActiveInHierarchy: read for every ball each step
    bool mDestroyed = false;
    std::size_t mSceneIndex = 0;
};

}  // namespace engine
