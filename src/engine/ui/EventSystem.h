#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int drawIndex = 0;  // place in the draw order; higher is drawn later, on top
};

/// Turns the primary pointer and the keys into UI events. Hits are tested against the elements
/// of the last layout in reverse draw order (the last drawn is on top), skipping graphics that are
/// not raycast targets, that sit under a canvas group which does not block raycasts, whose
/// objects are inactive, or whose raycast filter refuses the point. The topmost hit takes the
/// pointer even when nothing on it handles events, so a panel shields what lies behind it.
class EventSystem {
public:
    static EventSystem& Instance();

    /// Pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = 10.f;
    /// Seconds between two clicks on one object that count as a double click.
    float doubleClickTime = 0.3f;
    /// Layers whose elements make IsPointerOverUI() true (5 and 3).
    std::uint32_t uiLayerMask = (1u << 5) | (1u << 3);

    /// Everything under a screen point, topmost first.
    const std::vector<RaycastResult>& RaycastAll(Vec2 screen);
    /// The topmost object under a screen point, or nullptr.
    GameObject* RaycastTop(Vec2 screen);
    /// A UI element on a UI layer is under the pointer (taps there are not meant for the world).
    bool IsPointerOverUI();

    GameObject* currentSelectedGameObject() const { return mSelected; }
    /// Deselects the previous object (OnDeselect) and selects this one (OnSelect).
    void SetSelectedGameObject(GameObject* object);
    /// The primary pointer as of the last Process.
    const PointerEvent& pointer() const { return mPointer; }
    bool isDragging() const { return mPointer.dragging; }

    /// One frame: hover enter/exit, press, drag, release and click, wheel, submit (Return).
    void Process();

    /// Drops every reference to `object` (it is being freed).
    void Forget(const GameObject* object);
    /// Forgets pointer, hover and selection state (tests).
    void Reset();

    /// The nearest object from `from` upwards with an enabled component that takes `type`.
    static GameObject* FindHandler(GameObject* from, PointerEventType type);
    /// Sends `type` to every enabled component of `object` that takes it.
    static void Execute(GameObject* object, PointerEventType type, const PointerEvent& event);

private:
    void ProcessPointer();
    void UpdateHover(GameObject* hit);
    void Press(GameObject* hit);
    void Drag();
    void Release(GameObject* hit);
    void ProcessKeys();

    PointerEvent mPointer;
    GameObject* mSelected = nullptr;
    GameObject* mLastPress = nullptr;
    std::vector<GameObject*> mHovered;  // deepest first
    std::vector<GameObject*> mNewHover;
    std::vector<RaycastResult> mHits;
};

}  // namespace engine
