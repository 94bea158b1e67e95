#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Signal.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;

/// Tints of a selectable control per state (multiplied into its target graphic's colour).
struct ColorBlock {
    glm::vec4 normal{1.f};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 selected{0.96f, 0.96f, 0.96f, 1.f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  // seconds of unscaled time
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// A control the pointer can press: tracks hover and press, follows selection, and fades its
/// target graphic's tint to the colour of its state over `colors.fadeDuration` of real time.
class Selectable : public UiBehaviour {
public:
    ColorBlock colors;
    /// The graphic tinted by the state; the object's own graphic when left unset.
    Graphic* targetGraphic = nullptr;

    /// Raised by every button that clicks, after its own click: game-wide feedback (a sound)
    /// without wiring each button. Main thread only.
    static Signal<>& OnAnyClick();

    bool interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    /// Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return mPointerInside; }
    bool isPointerDown() const { return mPointerDown; }
    /// Makes this the event system's selected object.
    void Select();

    EventMask HandledEvents() const override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LoadFields(const FieldReader& fields) override;

protected:
    /// Re-evaluates the state and starts the fade (instant: jump to the colour).
    void EvaluateAndTransition(bool instant = false);
    /// Shows `state`'s colour regardless of the pointer (the submit flash).
    void TransitionTo(SelectionState state, bool instant);

private:
    Graphic* Target() const;
    glm::vec4 ColorOf(SelectionState state) const;

    bool mInteractable = true;
    bool mPointerInside = false;
    bool mPointerDown = false;
    bool mHasSelection = false;
    glm::vec4 mFadeFrom{1.f};
    glm::vec4 mFadeTo{1.f};
    float mFadeElapsed = 0.f;
    float mFadeDuration = 0.f;
};

}  // namespace engine
