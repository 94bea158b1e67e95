/*
 * Carries activation and destruction through the object tree. Activation recomputes the cached
 * active flags of the whole subtree, then walks it again to refresh components and fire their
 * hooks. Destruction runs hooks and unregisters components from the top down, then unlinks the top
 * object and passes it to the scene.
 */
#include "engine/scene/GameObject.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), mScene(&scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = Scene::Active();
    assert(scene && "GameObject::Create needs an active scene");
    return scene->CreateObject(std::move(name), parent);
}

void GameObject::CacheActiveInHierarchy() {
    const Transform* parent = mTransform->parent();
    // Stored before the recursion because each child reads its parent's result: under an inactive
    // parent, a child whose own flag is true still gets false.
    mActiveInHierarchy = mActiveSelf && (!parent || parent->gameObject().mActiveInHierarchy);
    for (Transform* child : mTransform->children())
        child->gameObject().CacheActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active == mActiveSelf || mDestroyed) return;
    mActiveSelf = active;
    if (mTransform->uiRect) mTransform->MarkUiChanged();
    CacheActiveInHierarchy();
    RefreshHierarchyLive(true);
}

void GameObject::RefreshHierarchyLive(bool stopRoutinesWhenInactive) {
    const bool active = activeInHierarchy();
    // Index loop: an OnEnable/OnDisable hook may add components.
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (!c->mAwoken) continue;
        c->RefreshLive();
        // Comes after OnDisable, so routines started by that hook end too.
        if (!active && stopRoutinesWhenInactive) RoutineScheduler::Instance().StopAll(c);
    }
    // A hook may re-parent children, so walk a copy; one shared stack of copies saves allocating.
    static std::vector<Transform*> pending;
    // Nested calls stack their children above this range and trim back to their own begin.
    // Starting empty with two children, the first having three, the nested call uses slots 2 to 4
    // and leaves 0 and 1 intact. Growth may move the storage, hence indices.
    const std::size_t begin = pending.size();
    pending.insert(pending.end(), mTransform->children().begin(), mTransform->children().end());
    const std::size_t end = pending.size();
    for (std::size_t i = begin; i < end; ++i)
        pending[i]->gameObject().RefreshHierarchyLive(stopRoutinesWhenInactive);
    pending.resize(begin);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->mGameObject = this;
    mComponents.push_back(std::move(component));
    // The first Transform attached becomes the object's own; a component attached before it would
    // keep a null mTransform.
    if (!mTransform) mTransform = dynamic_cast<Transform*>(c);
    c->mTransform = mTransform;
    mScene->Register(c);
    return c;
}

void GameObject::DestroyHooks() {
    mDestroyed = true;
    std::erase_if(mScene->mDelayed, [this](const Scene::DelayedDestroy& d) { return d.object == this; });
    for (auto& c : mComponents) {
        RoutineScheduler::Instance().StopAll(c.get());
        // Set before the refresh, which then computes not live, so OnDisable reaches just the
        // components that were live, ahead of any OnDestroy here.
        c->mDestroyed = true;
        c->RefreshLive();
    }
    for (auto& c : mComponents)
        if (c->mAwoken) c->OnDestroy();
    for (auto& c : mComponents)
        mScene->Unregister(c.get());
    for (Transform* child : std::vector<Transform*>(mTransform->children()))
        child->gameObject().DestroyHooks();
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->mDestroyed) return;
    Scene& scene = *object->mScene;
    object->DestroyHooks();
    // Just the top object leaves its parent; descendants stay linked beneath it.
    std::erase(object->mTransform->SiblingList(), object->mTransform);
    object->mTransform->NoteMoveToParent();
    object->mTransform->mParent = nullptr;
    object->mTransform->MarkDirty();
    scene.Release(object);
}

void GameObject::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->mDestroyed) return;
    // Stores a due time: at game time 10, a delay of 2.5 gives 12.5. Repeated calls add entries,
    // and DestroyHooks drops them all.
    object->mScene->mDelayed.push_back({object, Time::GameTime() + delaySeconds});
}

void GameObject::Destroy(Component* component) {
    if (!component || component->mDestroyed) return;
    GameObject& go = component->gameObject();
    if (component == go.mTransform) {
        Log::Error("A Transform cannot be removed from '" + go.name + "'");
        return;
    }
    RoutineScheduler::Instance().StopAll(component);
    component->mDestroyed = true;
    component->RefreshLive();
    if (component->mAwoken) component->OnDestroy();
    go.mScene->Unregister(component);
    for (auto it = go.mComponents.begin(); it != go.mComponents.end(); ++it) {
        if (it->get() == component) {
            // Ownership moves to the scene instead of ending here, so a component destroyed from
            // its own method still exists when that method continues.
            go.mScene->mComponentGraveyard.push_back(std::move(*it));
            go.mComponents.erase(it);
            break;
        }
    }
}

}  // namespace engine
