#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Owns every object of the running game and runs the component hooks in creation order.
/// One scene is active at a time; GameObject::Create uses it.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Active() { return sActive; }
    void MakeActive() { sActive = this; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);

    /// An existing component of type T, in creation order; inactive ones only when asked.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : mComponents)
            if (c && (includeInactive || c->isActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    /// Every existing component of type T, in creation order; inactive ones only when asked.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        for (Component* c : mComponents)
            if (c && !c->IsDestroyed() && (includeInactive || c->isActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    /// Root object by name, or nullptr.
    GameObject* FindRoot(std::string_view name) const;
    const std::vector<Transform*>& roots() const { return mRoots; }
    std::size_t ObjectCount() const { return mObjects.size(); }

    /// Start of newly live components, then Update, then LateUpdate (Engine calls these).
    void RunStartAndUpdate();
    void RunLateUpdate();
    void DeliverApplicationFocus(bool focus);
    void DeliverApplicationQuit();
    /// Runs due delayed destroys and frees what was destroyed this frame.
    void EndFrame();
    /// Destroys every object (hooks included) and frees them.
    void Clear();

    /// While a batch lives, new components wait: their Awake and OnEnable run when the outermost
    /// batch ends, so a whole instantiated hierarchy with its fields is in place first.
    class CreationBatch {
    public:
        explicit CreationBatch(Scene& scene);
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        Scene& mScene;
    };

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    void ComponentLive(Component& component) { mHooks.Live(component); }
    void Register(Component* component);
    void Awaken(Component* component);
    void Unregister(Component* component);
    void Release(GameObject* object);

    struct DelayedDestroy {
        GameObject* object;
        double dueTime;
    };

    static inline Scene* sActive = nullptr;
    std::vector<std::unique_ptr<GameObject>> mObjects;
    std::vector<Transform*> mRoots;
    std::vector<Component*> mComponents;  // creation order; null where removed
    std::vector<std::unique_ptr<GameObject>> mGraveyard;
    std::vector<std::unique_ptr<Component>> mComponentGraveyard;
    std::vector<DelayedDestroy> mDelayed;
    std::vector<Component*> mPendingAwake;
    FrameHooks mHooks;
    int mBatchDepth = 0;
    std::uint64_t mNextOrder = 0;
    std::size_t mRemovedCount = 0;
};

}  // namespace engine
