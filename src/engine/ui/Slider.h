#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between minValue and maxValue set by pressing or dragging along the slider. The fill
/// rectangle's anchors stretch to the value and the handle's anchors follow it.
class Slider : public Selectable {
public:
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;

    Signal<float> onValueChanged;

    float value() const { return mValue; }
    /// Clamps (and rounds with wholeNumbers); emits onValueChanged when it changed.
    void SetValue(float value);
    /// Sets without the event (restoring saved settings).
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    EventMask HandledEvents() const override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnInitializePotentialDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& e) override;

    void OnEnable() override;
    void LoadFields(const FieldReader& fields) override;

private:
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    int Axis() const;
    bool Reversed() const;

    float mValue = 0.f;
};

}  // namespace engine
