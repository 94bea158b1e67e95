#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class MovementType {
    Unrestricted,
    Elastic,  // may be pulled past the ends and springs back
    Clamped,
};

/// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when unset).
/// Released with speed it coasts (inertia, slowing by `decelerationRate` per second); pulled past
/// an end it springs back. Positions are in the viewport's space (canvas units); time is real
/// time, so a paused game still scrolls. A drag that runs across this view's axis goes to the
/// nearest enclosing ScrollRect instead, so a horizontal page of vertical lists pages sideways.
class ScrollRect : public UiBehaviour {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float scrollSensitivity = 20.f;   // canvas units per wheel notch
    /// Hand drags across this view's axis to the enclosing scroll view.
    bool handOverToParent = true;

    /// Emitted with normalizedPosition whenever the content moved (at the frame's late update).
    Signal<Vec2> onValueChanged;

    /// 0..1 per axis: x 0 = left end shown, y 0 = bottom end, 1 = top end.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 1); }

    Vec2 velocity() const { return mVelocity; }
    void SetVelocity(Vec2 velocity) { mVelocity = velocity; }
    /// Stops the coasting and any spring-back in progress.
    void StopMovement() { mVelocity = Vec2(0.f); }
    bool isDragging() const { return mDragging; }
    /// The drag in progress belongs to the enclosing scroll view.
    bool isHandingOver() const { return mHandOver != nullptr; }

    EventMask HandledEvents() const override;
    void OnInitializePotentialDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

    void OnDisable() override;
    void LateUpdate() override;
    void LoadFields(const FieldReader& fields) override;

private:
    RectTransform& View() const;
    ScrollRect* ParentScroll() const;
    /// Viewport and content rectangles in the viewport's space (content at least as big as the view).
    void UpdateBounds();
    /// How far the content must move to be back inside the view after moving by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedPositionAxis(float value, int axis);
    Vec2 PointerInView(Vec2 screen) const;
    void Coast(float dt, Vec2 offset);

    UiRect mViewBounds, mContentBounds;
    Vec2 mVelocity{0.f};
    Vec2 mPointerStart{0.f};
    Vec2 mContentStart{0.f};
    Vec2 mPrevPosition{0.f};
    UiRect mPrevViewBounds, mPrevContentBounds;
    bool mDragging = false;
    bool mScrolling = false;  // last movement came from the wheel
    ScrollRect* mHandOver = nullptr;
};

}  // namespace engine
