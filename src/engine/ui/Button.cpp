/*
 * Pointer clicks and submits both go through Press, which raises the signals; a submit also starts
 * a countdown that Update runs in unscaled time.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"

namespace engine {

EventMask Button::HandledEvents() const {
    return Selectable::HandledEvents() | MaskOf(PointerEventType::PointerClick) |
           MaskOf(PointerEventType::Submit);
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Emit();
    OnAnyClick().Emit();
}

void Button::OnPointerClick(const PointerEvent& e) {
    if (e.button != 0) return;
    Press();
}

void Button::OnSubmit() {
    Press();
    // The click handlers have just run and may have disabled this button, so its state is tested
    // again before the flash starts.
    if (!IsActive() || !IsInteractable()) return;
    TransitionTo(SelectionState::Pressed, true);
    mSubmitFlash = colors.fadeDuration;
}

void Button::Update() {
    if (mSubmitFlash > 0.f) {
        mSubmitFlash -= Time::UnscaledDeltaTime();
        if (mSubmitFlash <= 0.f) EvaluateAndTransition();
    }
    Selectable::Update();
}

}  // namespace engine
