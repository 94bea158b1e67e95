#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A selectable that raises onClick when a press is released over it, or on submit.
class Button : public Selectable {
public:
    Signal<> onClick;

    /// Raises onClick when active and interactable.
    void Press();

    EventMask HandledEvents() const override;
    void OnPointerClick(const PointerEvent& e) override;
    /// Clicks, then shows the pressed colour for one fade time (real time) before going back.
    void OnSubmit() override;
    void Update() override;

private:
    float mSubmitFlash = 0.f;  // seconds of pressed look left after a submit
};

}  // namespace engine
