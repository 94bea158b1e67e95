/*
 * Holds a number within a range and links it both ways with the screen. A press or drag goes
 * through SetFromPointer and SetNormalizedValue to SetValue, which stores the value, moves the
 * anchors and emits the change. The four directions reduce to an axis index and a reversed flag,
 * used for both input and drawing. Changing the public range or direction fields redraws nothing
 * until the next update of the visuals.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float value) const {
    // std::clamp needs its bounds in order, so a range with minValue above maxValue is sorted
    // first.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    // Compared after clamping and rounding, so dragging beyond the end or within one whole step
    // emits nothing.
    if (clamped == mValue) return;
    mValue = clamped;
    UpdateVisuals();
    onValueChanged.Emit(mValue);
}

void Slider::SetValueWithoutNotify(float value) {
    mValue = Clamp(value);
    // Redraws even when the value is the same, which picks up changed range or direction fields.
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A descending one works: from 10 to 0, the value 7.5
    // gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0.f;
    return std::clamp((mValue - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f));
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float t = normalizedValue();
    if (fillRect) {
        // At 0.25 the fill spans 0..0.25 of its parent along the axis, or 0.75..1 when reversed,
        // and the full extent across it.
        Vec2 lo(0.f), hi(1.f);
        if (Reversed())
            lo[axis] = 1.f - t;
        else
            hi[axis] = t;
        fillRect->SetAnchors(lo, hi);
    }
    if (handleRect) {
        Vec2 lo(0.f), hi(1.f);
        // Equal anchors along the axis pin the handle to one point.
        lo[axis] = hi[axis] = Reversed() ? 1.f - t : t;
        handleRect->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // Measured along the area the fill or handle moves in (their parent), else the slider itself.
    const RectTransform* area = handleRect ? handleRect->parentRect()
                                : fillRect ? fillRect->parentRect()
                                           : nullptr;
    const RectTransform& r = area ? *area : rectTransform();
    const int axis = Axis();
    const UiRect& s = r.screenRect();
    const float span = s.size()[axis];
    if (span <= 0.f) return;
    // With the area at 100..300, a pointer at 150 gives 0.25, or 0.75 when reversed. Positions
    // outside the area are clamped by SetNormalizedValue.
    const float t = (screen[axis] - s.min[axis]) / span;
    SetNormalizedValue(Reversed() ? 1.f - t : t);
}

EventMask Slider::HandledEvents() const {
    return Selectable::HandledEvents() | MaskOf(PointerEventType::InitializePotentialDrag) |
           MaskOf(PointerEventType::Drag);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (e.button == 0 && IsActive() && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    // Checked for every event, because the control may be disabled in the middle of a drag.
    if (e.button == 0 && IsActive() && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::LoadFields(const FieldReader& fields) {
    Selectable::LoadFields(fields);
    if (fields.Has("fillRect")) fillRect = fields.ComponentRef<RectTransform>("fillRect");
    if (fields.Has("handleRect")) handleRect = fields.ComponentRef<RectTransform>("handleRect");
    minValue = fields.Float("minValue", minValue);
    maxValue = fields.Float("maxValue", maxValue);
    wholeNumbers = fields.Bool("wholeNumbers", wholeNumbers);
    // Read last, because Clamp depends on the range and wholeNumbers loaded above. Nothing is
    // emitted or redrawn here; OnEnable updates the visuals.
    mValue = Clamp(fields.Float("value", mValue));
}

}  // namespace engine
