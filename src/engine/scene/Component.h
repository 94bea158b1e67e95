#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"

namespace engine {

class FieldReader;
class GameObject;
class Transform;
class Collider;
struct Collision;
struct RoutineState;

/// Behaviour attached to a GameObject. Hooks, in the order they run:
///  Awake      when the component is created (also inside an inactive object),
///  OnEnable   each time it becomes enabled inside an active hierarchy,
///  Start      once, before its first Update,
///  Update / LateUpdate every frame while enabled and active,
///  OnDisable  each time it stops being enabled-and-active,
///  OnDestroy  once, when it or its object is destroyed.
/// Deactivating the object (not disabling the component) stops the component's routines, so a pooled
/// object never carries timers into its next use.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *mGameObject; }
    /// Inline: ball logic and physics ask for it thousands of times a frame.
    Transform& transform() const { return *mTransform; }

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return mLive; }
    bool IsDestroyed() const { return mDestroyed; }
    /// Components update in this order (creation order).
    std::uint64_t CreationOrder() const { return mOrder; }

    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// The base Update and LateUpdate mark the component as having none, so the scene's walks
    /// stop visiting it; an override must not call them.
    virtual void Update() { mNoUpdate = true; }
    virtual void LateUpdate() { mNoLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationQuit() {}
    /// Components that answer true update before all others each frame (path followers move
    /// their objects before the game logic reads where they are). Asked once, when attached.
    virtual bool UpdatesEarly() const { return false; }
    /// Reads the fields authored in a template; runs before Awake, once the whole copy exists.
    virtual void LoadFields(const FieldReader& /*fields*/) {}

    /// Contact events, delivered after each fixed step to every live component of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class FrameHooks;
    friend class RoutineScheduler;
    /// Delivers OnEnable/OnDisable when the live state changes.
    void RefreshLive();

    GameObject* mGameObject = nullptr;
    Transform* mTransform = nullptr;  // its object's, set on attaching
    std::uint64_t mOrder = 0;         // creation order: the update order
    std::size_t mSceneSlot = 0;       // index in the scene's update list
    bool mEnabled = true;
    bool mLive = false;
    bool mEarly = false;
    bool mAwoken = false;
    bool mStarted = false;
    bool mDestroyed = false;
    bool mStartQueued = false;    // waiting in the scene's Start queue
    bool mInUpdates = false;      // in the scene's Update walk, or about to join it
    bool mInLateUpdates = false;  // in the LateUpdate walk, or about to join it
    bool mNoUpdate = false;       // the base Update ran: the type has none
    bool mNoLateUpdate = false;
    RoutineState* mFirstRoutine = nullptr;  // its routines, oldest first (kept by the scheduler)
    RoutineState* mLastRoutine = nullptr;
};

}  // namespace engine
