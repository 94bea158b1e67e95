/*
 * Each frame Process reads the input state, finds the topmost element under the pointer and turns
 * changes into events for UI components. Events are routed in two steps: FindHandler climbs from
 * the hit object to the nearest one that takes the event type, and Execute delivers it to that
 * object's components. The single PointerEvent record carries press, drag and click state from one
 * frame to the next, and is what handlers receive. Objects are held as raw pointers, so Forget has
 * to be called when one is freed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// One enabled filter that refuses the point is enough to reject the object; an object without
// filters accepts it.
bool FiltersAllow(const GameObject& object, Vec2 screen) {
    for (const auto& c : object.components()) {
        const auto* filter = dynamic_cast<const RaycastFilter*>(c.get());
        if (filter && filter->isActiveAndEnabled() && !filter->IsRaycastLocationValid(screen)) return false;
    }
    return true;
}

void Call(UiBehaviour& b, PointerEventType type, const PointerEvent& e) {
    using T = PointerEventType;
    switch (type) {
        case T::PointerEnter:
            b.OnPointerEnter(e);
            break;
        case T::PointerExit:
            b.OnPointerExit(e);
            break;
        case T::PointerDown:
            b.OnPointerDown(e);
            break;
        case T::PointerUp:
            b.OnPointerUp(e);
            break;
        case T::PointerClick:
            b.OnPointerClick(e);
            break;
        case T::InitializePotentialDrag:
            b.OnInitializePotentialDrag(e);
            break;
        case T::BeginDrag:
            b.OnBeginDrag(e);
            break;
        case T::Drag:
            b.OnDrag(e);
            break;
        case T::EndDrag:
            b.OnEndDrag(e);
            break;
        case T::Scroll:
            b.OnScroll(e);
            break;
        case T::Select:
            b.OnSelect();
            break;
        case T::Deselect:
            b.OnDeselect();
            break;
        case T::Submit:
            b.OnSubmit();
            break;
        case T::Count:
            break;
    }
}

// Whether an object takes an event depends on the mask its enabled components report, not on which
// methods they override.
bool Takes(const GameObject& object, PointerEventType type) {
    for (const auto& c : object.components()) {
        const auto* b = dynamic_cast<const UiBehaviour*>(c.get());
        if (b && b->isActiveAndEnabled() && (b->HandledEvents() & MaskOf(type))) return true;
    }
    return false;
}

}  // namespace

EventSystem& EventSystem::Instance() {
    // Never destroyed: components freed during static destruction still report to it.
    static EventSystem* instance = new EventSystem();
    return *instance;
}

GameObject* EventSystem::FindHandler(GameObject* from, PointerEventType type) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (Takes(t->gameObject(), type)) return &t->gameObject();
    return nullptr;
}

// The enabled state and mask are tested again for each component just before its call, so one
// handler can switch off those after it.
void EventSystem::Execute(GameObject* object, PointerEventType type, const PointerEvent& event) {
    if (!object) return;
    // By index: a handler may add components to its object.
    const auto& components = object->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<UiBehaviour*>(components[i].get());
        if (b && b->isActiveAndEnabled() && (b->HandledEvents() & MaskOf(type))) Call(*b, type, event);
    }
}

// The result refers to a shared buffer that the next call clears, so a caller that keeps hits
// across another raycast must copy them.
const std::vector<RaycastResult>& EventSystem::RaycastAll(Vec2 screen) {
    UiSystem& ui = UiSystem::Instance();
    ui.EnsureLayout();
    mHits.clear();
    const std::vector<UiElement>& elements = ui.Elements();
    // Counting down from the end visits the last drawn element first, which puts the topmost hit
    // at the front.
    for (std::size_t i = elements.size(); i-- > 0;) {
        const UiElement& e = elements[i];
        if (!e.raycastable || !e.graphic->raycastTarget || !e.rect->screenRect().Contains(screen)) continue;
        if (e.clipped && !e.clip.Contains(screen)) continue;
        if (!e.graphic->RaycastFilter(screen) || !FiltersAllow(e.graphic->gameObject(), screen)) continue;
        mHits.push_back({&e.graphic->gameObject(), e.graphic, static_cast<int>(i)});
    }
    return mHits;
}

GameObject* EventSystem::RaycastTop(Vec2 screen) {
    const std::vector<RaycastResult>& hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverUI() {
    const bool pointerThere = Input::pointerPresent() || Input::GetMouseButtonUp(0);
    if (!pointerThere) return false;
    // All hits are examined, not just the top one. The range test comes first because shifting by
    // a negative amount or by 32 and more is undefined. With the default mask, layer 5 passes and
    // layer 4 does not.
    for (const RaycastResult& hit : RaycastAll(Input::mousePosition()))
        if (hit.gameObject->layer >= 0 && hit.gameObject->layer < 32 &&
            (uiLayerMask >> hit.gameObject->layer) & 1u)
            return true;
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (object == mSelected) return;
    GameObject* previous = mSelected;
    // The new selection is stored before either event goes out, so handlers that ask for the
    // selected object already see it, and selecting it again from there returns at once.
    mSelected = object;
    Execute(previous, PointerEventType::Deselect, mPointer);
    Execute(object, PointerEventType::Select, mPointer);
}

void EventSystem::Process() {
    // A held press, a drag or a hovered object keeps processing alive after the pointer has gone,
    // so that pending exit and release events can still be sent.
    const bool active = Input::pointerPresent() || Input::GetMouseButtonDown(0) ||
                        Input::GetMouseButtonUp(0) || mPointer.pointerPress || mPointer.pointerDrag ||
                        !mHovered.empty() || Input::mouseScrollDelta() != Vec2(0.f);
    // Nothing pointing at the UI: skip the hit test (headless runs never pay for it).
    if (active) {
        UiSystem::Instance().Layout();
        ProcessPointer();
    }
    ProcessKeys();
}

void EventSystem::ProcessPointer() {
    const Vec2 position = Input::mousePosition();
    mPointer.delta = position - mPointer.position;
    mPointer.position = position;
    mPointer.scrollDelta = Input::mouseScrollDelta();
    mPointer.button = 0;
    // In the frame of a release the pointer may no longer be present, yet Release needs to know
    // what lies under it. Hover uses presence alone, so that same frame can already send the
    // exits.
    const bool touching = Input::pointerPresent() || Input::GetMouseButtonUp(0);
    GameObject* hit = touching ? RaycastTop(position) : nullptr;
    mPointer.hit = hit;
    UpdateHover(Input::pointerPresent() ? hit : nullptr);
    // Press, drag and release are tested in this order so that a press and release within one
    // frame still form a full click.
    if (Input::GetMouseButtonDown(0)) Press(hit);
    if (Input::GetMouseButton(0)) Drag();
    if (Input::GetMouseButtonUp(0)) Release(hit);
    if (mPointer.scrollDelta != Vec2(0.f))
        Execute(FindHandler(hit, PointerEventType::Scroll), PointerEventType::Scroll, mPointer);
}

void EventSystem::UpdateHover(GameObject* hit) {
    mNewHover.clear();
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        GameObject& go = t->gameObject();
        if (Takes(go, PointerEventType::PointerEnter) || Takes(go, PointerEventType::PointerExit))
            mNewHover.push_back(&go);
    }
    mPointer.pointerEnter = mNewHover.empty() ? nullptr : mNewHover.front();
    // Only differences between the two chains produce events, exits before enters. Moving between
    // two children of one hovered parent sends nothing to the parent.
    for (GameObject* old : mHovered)
        if (std::find(mNewHover.begin(), mNewHover.end(), old) == mNewHover.end())
            Execute(old, PointerEventType::PointerExit, mPointer);
    for (GameObject* now : mNewHover)
        if (std::find(mHovered.begin(), mHovered.end(), now) == mHovered.end())
            Execute(now, PointerEventType::PointerEnter, mPointer);
    // Swapping keeps both buffers' storage for reuse; the old chain is cleared at the next update.
    std::swap(mHovered, mNewHover);
}

void EventSystem::Press(GameObject* hit) {
    using T = PointerEventType;
    mPointer.pressPosition = mPointer.position;
    mPointer.eligibleForClick = true;
    mPointer.dragging = false;
    GameObject* press = FindHandler(hit, T::PointerDown);
    // Objects that take clicks but not pointer-down can still become the pressed object.
    if (!press) press = FindHandler(hit, T::PointerClick);
    // Pressing anything that does not take the selection clears it.
    if (FindHandler(hit, T::Select) != mSelected) SetSelectedGameObject(nullptr);
    const double now = Time::UnscaledTime();
    // The time is measured from the previous press and renewed each time. With a 0.3 second limit,
    // presses on one object at 1.0, 1.2 and 1.4 count 1, 2 and 3.
    if (press && press == mLastPress && now - mPointer.clickTime < doubleClickTime)
        ++mPointer.clickCount;
    else
        mPointer.clickCount = 1;
    mPointer.clickTime = now;
    mPointer.pointerPress = press;
    mLastPress = press;
    Execute(press, T::PointerDown, mPointer);
    // The drag target is searched separately from the pressed object, so a button inside a
    // draggable panel can take the press while the panel takes the drag.
    mPointer.pointerDrag = FindHandler(hit, T::Drag);
    Execute(mPointer.pointerDrag, T::InitializePotentialDrag, mPointer);
}

void EventSystem::Drag() {
    using T = PointerEventType;
    if (!mPointer.pointerDrag) return;
    // Distance is measured straight from the press point, not along the path: with a threshold of
    // 10, an offset of (6, 8) begins the drag.
    if (!mPointer.dragging && glm::length(mPointer.position - mPointer.pressPosition) >= dragThreshold) {
        mPointer.dragging = true;
        Execute(mPointer.pointerDrag, T::BeginDrag, mPointer);
        // A drag that is not the pressed control's own ends the press: no click on release.
        if (mPointer.pointerPress && mPointer.pointerPress != mPointer.pointerDrag) {
            Execute(mPointer.pointerPress, T::PointerUp, mPointer);
            mPointer.pointerPress = nullptr;
            mPointer.eligibleForClick = false;
        }
    }
    // The target is tested again because a BeginDrag handler may have led to Forget clearing it.
    // The frame that begins a drag also sends its first Drag if the pointer moved.
    if (mPointer.dragging && mPointer.pointerDrag && mPointer.delta != Vec2(0.f))
        Execute(mPointer.pointerDrag, T::Drag, mPointer);
}

void EventSystem::Release(GameObject* hit) {
    using T = PointerEventType;
    GameObject* press = mPointer.pointerPress;
    Execute(press, T::PointerUp, mPointer);
    // A click needs the release to lead up to the same object as the press. A control that is its
    // own drag target stays eligible even after dragging.
    if (press && mPointer.eligibleForClick && FindHandler(hit, T::PointerClick) == press)
        Execute(press, T::PointerClick, mPointer);
    // EndDrag comes after PointerUp and any click, and the press state is cleared last so handlers
    // can still read it.
    if (mPointer.dragging) Execute(mPointer.pointerDrag, T::EndDrag, mPointer);
    mPointer.pointerPress = nullptr;
    mPointer.pointerDrag = nullptr;
    mPointer.dragging = false;
    mPointer.eligibleForClick = false;
}

void EventSystem::ProcessKeys() {
    // Submit goes to the selected object itself, without climbing to its parents.
    if (mSelected && Input::GetKeyDown(KeyCode::Return))
        Execute(mSelected, PointerEventType::Submit, mPointer);
}

void EventSystem::Forget(const GameObject* object) {
    if (!object) return;
    std::erase(mHovered, object);
    if (mSelected == object) mSelected = nullptr;
    if (mLastPress == object) mLastPress = nullptr;
    if (mPointer.hit == object) mPointer.hit = nullptr;
    if (mPointer.pointerEnter == object) mPointer.pointerEnter = nullptr;
    if (mPointer.pointerPress == object) mPointer.pointerPress = nullptr;
    if (mPointer.pointerDrag == object) {
        mPointer.pointerDrag = nullptr;
        // With the flag cleared as well, the later release sends no EndDrag for the lost object.
        mPointer.dragging = false;
    }
}

// State is dropped silently: no exit, deselect or end-drag events are sent.
void EventSystem::Reset() {
    mPointer = PointerEvent{};
    mSelected = nullptr;
    mLastPress = nullptr;
    mHovered.clear();
}

}  // namespace engine
