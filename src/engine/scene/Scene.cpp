/*
 * Holds the scene's objects and components and carries them through awakening, the frame hooks and
 * destruction. A component enters by Register, which awakens it at once or queues it while a
 * CreationBatch is open. Released objects move from mObjects to a graveyard that EndFrame or Clear
 * empties, so their memory outlives the hooks that destroyed them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

Scene::Scene() {
    if (!sActive) sActive = this;
}

Scene::~Scene() {
    Clear();
    if (sActive == this) sActive = nullptr;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    go->mSceneIndex = mObjects.size();
    mObjects.push_back(std::move(owned));
    // The transform starts without a parent, so it has to be in mRoots before SetParent runs,
    // which takes it out of that list again.
    go->AddComponent<Transform>();
    mRoots.push_back(go->mTransform);
    if (parent) go->mTransform->SetParent(parent, false);
    return go;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (Transform* t : mRoots)
        if (t->gameObject().name == name) return &t->gameObject();
    return nullptr;
}

void Scene::Register(Component* component) {
    component->mOrder = mNextOrder++;
    component->mEarly = component->UpdatesEarly();
    component->mSceneSlot = mComponents.size();
    mComponents.push_back(component);
    if (mBatchDepth > 0)
        mPendingAwake.push_back(component);
    else
        Awaken(component);
}

void Scene::Awaken(Component* component) {
    if (component->mDestroyed || component->mAwoken) return;
    // Set before the call, so a nested attempt during Awake returns at the check above.
    component->mAwoken = true;
    component->Awake();
    component->RefreshLive();
}

void Scene::Unregister(Component* component) {
    const std::size_t slot = component->mSceneSlot;
    if (slot < mComponents.size() && mComponents[slot] == component) {
        // Nulled instead of erased, so the other slots keep their numbers for loops that are
        // running over them; EndFrame closes the gaps.
        mComponents[slot] = nullptr;
        ++mRemovedCount;
    }
}

void Scene::Release(GameObject* object) {
    for (Transform* child : object->mTransform->children())
        Release(&child->gameObject());
    // Read only after the children are gone: their swap with the last element may have moved this
    // object to another index.
    const std::size_t index = object->mSceneIndex;
    std::unique_ptr<GameObject> owned = std::move(mObjects[index]);
    if (index + 1 != mObjects.size()) {
        mObjects[index] = std::move(mObjects.back());
        mObjects[index]->mSceneIndex = index;
    }
    mObjects.pop_back();
    mGraveyard.push_back(std::move(owned));
}

void Scene::RunStartAndUpdate() {
    mHooks.RunStarts();
    mHooks.RunUpdates();
}

void Scene::RunLateUpdate() {
    mHooks.RunLateUpdates();
}

void Scene::DeliverApplicationFocus(bool focus) {
    // The count is taken first, so components registered by a hook are left out of this pass, and
    // indexing survives the vector growing.
    const std::size_t n = mComponents.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = mComponents[i]; c && c->mLive) c->OnApplicationFocus(focus);
}

void Scene::DeliverApplicationQuit() {
    const std::size_t n = mComponents.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = mComponents[i]; c && c->mLive) c->OnApplicationQuit();
}

void Scene::EndFrame() {
    if (!mDelayed.empty()) {
        const double now = Time::GameTime();
        // Collected first and destroyed afterwards, so no destroy runs while erase_if is still
        // walking mDelayed.
        std::vector<GameObject*> due;
        std::erase_if(mDelayed, [&](const DelayedDestroy& d) {
            if (d.dueTime > now) return false;
            due.push_back(d.object);
            return true;
        });
        for (GameObject* go : due)
            GameObject::Destroy(go);
    }
    if (!mGraveyard.empty() || !mComponentGraveyard.empty()) mHooks.ForgetDestroyed();
    mGraveyard.clear();
    mComponentGraveyard.clear();
    // Compacts only when more than half the slots are null: 65 removed out of 129 qualifies, 65
    // out of 130 does not.
    if (mRemovedCount > 64 && mRemovedCount * 2 > mComponents.size()) {
        std::erase(mComponents, nullptr);
        for (std::size_t i = 0; i < mComponents.size(); ++i)
            mComponents[i]->mSceneSlot = i;
        mRemovedCount = 0;
    }
}

void Scene::Clear() {
    while (!mRoots.empty())
        GameObject::Destroy(&mRoots.back()->gameObject());
    mDelayed.clear();
    mPendingAwake.clear();
    mGraveyard.clear();
    mComponentGraveyard.clear();
    mComponents.clear();
    mHooks.Clear();
    mRemovedCount = 0;
}

Scene::CreationBatch::CreationBatch(Scene& scene) : mScene(scene) {
    ++mScene.mBatchDepth;
}

Scene::CreationBatch::~CreationBatch() {
    if (--mScene.mBatchDepth > 0) return;
    // Awake may create further objects; those are awoken as they come (depth is 0 again).
    std::vector<Component*> pending;
    // Swapped out first, because an Awake that opens its own batch fills mPendingAwake again while
    // this loop runs.
    pending.swap(mScene.mPendingAwake);
    for (Component* c : pending)
        mScene.Awaken(c);
}

}  // namespace engine
