/*
 * Derives one visual state from the interactable, hover, press and selection flags and tints a
 * graphic to match. The pointer and selection handlers update a flag and then call
 * EvaluateAndTransition, which passes the resulting state to TransitionTo. That either sets the
 * colour at once or records a fade, which Update advances each frame. A fade is running exactly
 * while mFadeDuration is above zero.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

Signal<>& Selectable::OnAnyClick() {
    // Created on the first call, so other static objects can connect to it whatever the order of
    // initialisation.
    static Signal<> signal;
    return signal;
}

void Selectable::Awake() {
    UiBehaviour::Awake();
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Jumps to the colour, so a control that has just appeared does not fade in from an old tint.
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // Clears the flags so that a control enabled again does not come back looking hovered or
    // pressed. Zeroing mFadeDuration below drops an unfinished fade.
    mPointerInside = mPointerDown = mHasSelection = false;
    if (Graphic* g = Target()) g->SetTint(colors.normal);
    mFadeDuration = 0.f;
}

void Selectable::LoadFields(const FieldReader& fields) {
    mInteractable = fields.Bool("interactable", mInteractable);
    colors.fadeDuration = fields.Float("fadeDuration", colors.fadeDuration);
    colors.normal = fields.Color("normalColor", colors.normal);
    colors.highlighted = fields.Color("highlightedColor", colors.highlighted);
    colors.pressed = fields.Color("pressedColor", colors.pressed);
    colors.selected = fields.Color("selectedColor", colors.selected);
    colors.disabled = fields.Color("disabledColor", colors.disabled);
    if (fields.Has("targetGraphic")) targetGraphic = fields.ComponentRef<Graphic>("targetGraphic");
}

Graphic* Selectable::Target() const {
    // Callers treat null as having nothing to tint.
    return targetGraphic && !targetGraphic->IsDestroyed() ? targetGraphic : nullptr;
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == mInteractable) return;
    mInteractable = interactable;
    // Gives up the selection if this object holds it, leaving another object's selection alone.
    // mInteractable is already false, so a state evaluated during the deselection is Disabled.
    if (!interactable && EventSystem::Instance().currentSelectedGameObject() == &gameObject())
        EventSystem::Instance().SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return mInteractable && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority. Dragging a held press off the control drops Pressed and
// shows Selected if it has the selection; moving back in shows Pressed again, because mPointerDown
// is still set.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (mPointerDown && mPointerInside) return SelectionState::Pressed;
    if (mPointerInside) return SelectionState::Highlighted;
    if (mHasSelection) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (IsInteractable()) EventSystem::Instance().SetSelectedGameObject(&gameObject());
}

EventMask Selectable::HandledEvents() const {
    using T = PointerEventType;
    return MaskOf(T::PointerEnter) | MaskOf(T::PointerExit) | MaskOf(T::PointerDown) | MaskOf(T::PointerUp) |
           MaskOf(T::Select) | MaskOf(T::Deselect);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    mPointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    mPointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(const PointerEvent& e) {
    if (e.button != 0) return;
    if (IsInteractable()) Select();
    // Recorded even when the control is not interactable: the state stays Disabled, but turns to
    // Pressed if the control is enabled while still held.
    mPointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(const PointerEvent& e) {
    if (e.button != 0) return;
    mPointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    mHasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    mHasSelection = false;
    EvaluateAndTransition();
}

glm::vec4 Selectable::ColorOf(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return colors.highlighted;
        case SelectionState::Pressed:
            return colors.pressed;
        case SelectionState::Selected:
            return colors.selected;
        case SelectionState::Disabled:
            return colors.disabled;
        default:
            return colors.normal;
    }
}

void Selectable::EvaluateAndTransition(bool instant) {
    TransitionTo(currentSelectionState(), instant);
}

void Selectable::TransitionTo(SelectionState state, bool instant) {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();  // added after this control
    Graphic* g = Target();
    if (!g) return;
    const glm::vec4 to = ColorOf(state);
    // A fade needs Update to advance it, so an inactive control takes the colour immediately.
    if (instant || colors.fadeDuration <= 0.f || !isActiveAndEnabled()) {
        g->SetTint(to);
        mFadeDuration = 0.f;
        return;
    }
    // Restarting would reset the elapsed time, and repeated events for one state would keep
    // postponing the end of the fade.
    if (to == mFadeTo && mFadeDuration > 0.f) return;  // already fading there
    // Starts from the tint now on screen, so interrupting a fade causes no jump.
    mFadeFrom = g->tint();
    mFadeTo = to;
    mFadeElapsed = 0.f;
    mFadeDuration = colors.fadeDuration;
}

void Selectable::Update() {
    if (mFadeDuration <= 0.f) return;
    Graphic* g = Target();
    if (!g) return;
    // Real time: a paused game still fades its buttons.
    mFadeElapsed += Time::UnscaledDeltaTime();
    // Clamped so a long frame lands exactly on the target. Halfway from 1 to 0.78 the tint is
    // 0.89.
    const float t = std::clamp(mFadeElapsed / mFadeDuration, 0.f, 1.f);
    g->SetTint(mFadeFrom + (mFadeTo - mFadeFrom) * t);
    if (t >= 1.f) mFadeDuration = 0.f;
}

}  // namespace engine
