#pragma once

#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Selectable.h"

namespace Brisk {

/// The game's button: a click, a long press with repeated ticks, an optional double click, and a
/// shrink while pressed. Times are seconds of game time; the shrink steps by the fixed physics
/// step each frame, so it lasts a number of frames rather than a span of time.
class TzButton : public engine::Selectable {
public:
    engine::Signal<> onClick;
    /// Once, when the press has lasted my_longPressTime.
    engine::Signal<> onLongPress;
    /// In the frame of the long press, then every mLongPresssInterval until release or exit.
    engine::Signal<> onLongPressTick;
    /// Only in double-click mode, on the second click of a double click.
    engine::Signal<> OnDoubleClick;

    float mLongPresssInterval = 0.1f;
    bool mEnableDoubleClick = false;
    bool my_isStartPress = false;
    float my_curPointDownTime = 0.f;
    float my_longPressTime = 0.6f;
    bool my_longPressTrigger = false;
    float mLongProcessInvokeTime = 0.f;
    float _downScale = 0.9f;
    float _downDuration = 0.2f;
    float _upDuration = 0.15f;

    /// Raises onClick when active and interactable.
    void Press();

    engine::EventMask HandledEvents() const override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
    void OnPointerClick(const engine::PointerEvent& e) override;
    void OnSubmit() override;
    void OnDisable() override;
    void Update() override;
    void LoadFields(const engine::FieldReader& fields) override;

private:
    bool Usable() const { return IsActive() && IsInteractable(); }
    void Release();
    void CheckLongPress();
    void StartScale(float begin, float end, float duration);
    engine::Routine ChangeScaleRoutine(float begin, float end, float duration);

    float mSubmitFlash = 0.f;  // seconds of pressed look left after a submit
    /// The current press reached a long press: its release is a click only on a button that does
    /// not listen to the long press (a slow tap on a touch screen is still a tap).
    bool mPressWasLong = false;
    bool ListensToLongPress() const { return !onLongPress.Empty() || !onLongPressTick.Empty(); }
};

}  // namespace Brisk
