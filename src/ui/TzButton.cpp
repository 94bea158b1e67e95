/*
 * Turns pointer events and submits into clicks, long presses and double clicks, and scales the
 * button while it is held. OnPointerDown resets the press state and notes the time, Update
 * measures the hold through CheckLongPress, and release or exit ends it. Scaling runs in one named
 * routine that a new change replaces, so two never drive the size at once.
 */
#include "ui/TzButton.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Brisk {

namespace {
constexpr const char* kScaleRoutine = "TzButtonScale";

float Now() {
    return static_cast<float>(engine::Time::GameTime());
}
}  // namespace

engine::EventMask TzButton::HandledEvents() const {
    return Selectable::HandledEvents() | engine::MaskOf(engine::PointerEventType::PointerClick) |
           engine::MaskOf(engine::PointerEventType::Submit);
}

void TzButton::Press() {
    if (!Usable()) return;
    engine::Log::Info("OnPress");
    onClick.Emit();
    OnAnyClick().Emit();
}

void TzButton::OnPointerDown(const engine::PointerEvent& e) {
    Selectable::OnPointerDown(e);
    my_curPointDownTime = Now();
    // Zero means no tick yet, so CheckLongPress ticks at once when the long press fires.
    mLongProcessInvokeTime = 0.f;
    my_longPressTrigger = false;
    mPressWasLong = false;
    my_isStartPress = true;
    if (Usable()) StartScale(1.f, _downScale, _downDuration);
}

void TzButton::OnPointerUp(const engine::PointerEvent& e) {
    Selectable::OnPointerUp(e);
    Release();
}

void TzButton::OnPointerExit(const engine::PointerEvent& e) {
    Selectable::OnPointerExit(e);
    Release();
}

void TzButton::Release() {
    my_isStartPress = false;
    my_longPressTrigger = false;
    // Starts from the current size: a release halfway down grows from 0.95 to 1 without a jump.
    if (Usable()) StartScale(transform().localScale().x, 1.f, _upDuration);
}

void TzButton::OnPointerClick(const engine::PointerEvent& e) {
    // The release clears the trigger before its click arrives, so the press remembers it too.
    if (!Usable()) return;
    if ((my_longPressTrigger || mPressWasLong) && ListensToLongPress()) return;
    if (!mEnableDoubleClick) {
        onClick.Emit();
        OnAnyClick().Emit();
    } else if (e.clickCount == 2) {
        OnDoubleClick.Emit();
        OnAnyClick().Emit();
    }
}

void TzButton::OnSubmit() {
    Press();
    // A click handler may have disabled the button, so this is tested again before the pressed
    // look. A submit has no release to end that look, so Update counts it down.
    if (!Usable()) return;
    TransitionTo(engine::SelectionState::Pressed, true);
    mSubmitFlash = colors.fadeDuration;
}

void TzButton::OnDisable() {
    Selectable::OnDisable();
    transform().SetLocalScale(engine::Vec3(1.f));
}

void TzButton::Update() {
    Selectable::Update();
    if (mSubmitFlash > 0.f) {
        mSubmitFlash -= engine::Time::UnscaledDeltaTime();
        if (mSubmitFlash <= 0.f) EvaluateAndTransition();
    }
    if (Usable()) CheckLongPress();
}

void TzButton::CheckLongPress() {
    const float now = Now();
    // With the default 0.6, a press at 10.0 fires in the first frame past 10.6. Setting the
    // trigger and clearing my_isStartPress keep it to once per press.
    if (my_isStartPress && !my_longPressTrigger && now > my_curPointDownTime + my_longPressTime) {
        my_longPressTrigger = true;
        my_isStartPress = false;
        mPressWasLong = true;
        onLongPress.Emit();
    }
    if (!my_longPressTrigger) return;
    // The interval counts from the frame of the last tick, so a slow frame delays later ticks
    // instead of causing a burst.
    if (mLongProcessInvokeTime == 0.f || now >= mLongProcessInvokeTime + mLongPresssInterval) {
        mLongProcessInvokeTime = now;
        onLongPressTick.Emit();
    }
}

void TzButton::StartScale(float begin, float end, float duration) {
    StopRoutine(kScaleRoutine);
    StartRoutine(ChangeScaleRoutine(begin, end, duration), kScaleRoutine);
}

engine::Routine TzButton::ChangeScaleRoutine(float begin, float end, float duration) {
    float timer = 0.f;
    while (timer < duration) {
        const float t = std::clamp(timer / duration, 0.f, 1.f);
        transform().SetLocalScale(engine::Vec3(begin + (end - begin) * t));
        timer += engine::Time::FixedDeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop stops short of the end value, so it is set here; a zero duration skips the loop and
    // lands here directly.
    transform().SetLocalScale(engine::Vec3(end));
}

void TzButton::LoadFields(const engine::FieldReader& fields) {
    Selectable::LoadFields(fields);
    // The current value is passed as the fallback, so the defaults in the class stand for fields
    // that are not given.
    mLongPresssInterval = fields.Float("mLongPresssInterval", mLongPresssInterval);
    mEnableDoubleClick = fields.Bool("mEnableDoubleClick", mEnableDoubleClick);
    my_longPressTime = fields.Float("my_longPressTime", my_longPressTime);
    _downScale = fields.Float("_downScale", _downScale);
    _downDuration = fields.Float("_downDuration", _downDuration);
    _upDuration = fields.Float("_upDuration", _upDuration);
}

}  // namespace Brisk
