/*
 * Moves a content rectangle inside a view in response to drags, wheel steps and leftover velocity.
 * Drags, the wheel and Coast write the position through SetContentPosition, which keeps a locked
 * axis still and then measures again. LateUpdate coasts or springs back, samples the velocity
 * while a drag lasts, and emits onValueChanged if anything differs from the last recorded state.
 * CalculateOffset reads the cached mViewBounds and mContentBounds, so UpdateBounds has to run
 * before it. While mHandOver is set, drag and wheel events go on to that enclosing scroll view.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Critically damped spring towards `target` (the spring-back of an over-pulled list).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // A rational approximation of exp(-x). It stays between 0 and 1 however long the frame is, so
    // a slow frame cannot make the spring blow up.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both comparisons agree when the output has passed the target from either side, and also when
    // current already equals the target.
    if ((target - current > 0.f) == (output > target)) {  // overshot: stop at the target
        output = target;
        velocity = 0.f;
    }
    return output;
}

// Pulling past an end moves the content less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // The result keeps the sign of the pull and stays below viewSize in magnitude. In a view of
    // 100, a pull of 100 gives (1 - 1/1.55) * 100, about 35.5.
    return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

}  // namespace

EventMask ScrollRect::HandledEvents() const {
    return kDragEvents | MaskOf(PointerEventType::Scroll);
}

RectTransform& ScrollRect::View() const {
    return viewport ? *viewport : rectTransform();
}

ScrollRect* ScrollRect::ParentScroll() const {
    // The walk starts at the parent, so a view cannot find itself, and it passes over disabled
    // scroll views to reach one further out.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* s = t->gameObject().GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = View();
    mViewBounds = view.rect();
    if (!content) {
        // With equal bounds there is nothing hidden and no offset to correct, so
        // normalizedPosition can be read without content.
        mContentBounds = mViewBounds;
        return;
    }
    content->SyncLocalPosition();  // anchors set this frame count before the layout pass
    Vec3 corners[4];
    content->GetWorldCorners(corners);
    const Mat4 toView = view.transform().worldToLocalMatrix();
    // Inverted extremes, so the first corner replaces both. Taking the min and max of all four
    // corners gives an axis-aligned box even when the content is rotated or scaled relative to the
    // view.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec3& c : corners) {
        const Vec2 p(toView * glm::vec4(c, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view counts as view-sized, grown around its pivot.
    const Vec2 excess = mViewBounds.size() - (hi - lo);
    // The pivot decides which edge stays put. A content 100 tall in a view 300 tall has an excess
    // of 200; with pivot y 1 all of it goes below, so a short list rests at the top.
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.f) continue;
        lo[axis] -= excess[axis] * content->pivot()[axis];
        hi[axis] += excess[axis] * (1.f - content->pivot()[axis]);
    }
    mContentBounds = {lo, hi};
}

// Measures the gap that `delta` would open between a content edge and the view edge. With the view
// at 0..100 and the content at 0..300, a delta of 20 puts the left edge at 20 and the result is
// -20. UpdateBounds makes the content at least view-sized, so at most one edge per axis can show a
// gap. Locked axes give zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset(0.f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 lo = mContentBounds.min + delta;
    const Vec2 hi = mContentBounds.max + delta;
    if (horizontal) {
        if (lo.x > mViewBounds.min.x)
            offset.x = mViewBounds.min.x - lo.x;
        else if (hi.x < mViewBounds.max.x)
            offset.x = mViewBounds.max.x - hi.x;
    }
    if (vertical) {
        if (hi.y < mViewBounds.max.y)
            offset.y = mViewBounds.max.y - hi.y;
        else if (lo.y > mViewBounds.min.y)
            offset.y = mViewBounds.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    const Vec2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

Vec2 ScrollRect::PointerInView(Vec2 screen) const {
    return View().ScreenToLocal(screen);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) {
    mVelocity = Vec2(0.f);  // a finger on a coasting list stops it
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content) return;
    // A view that scrolls along both axes keeps each drag. For a vertical list, a movement of (30,
    // 10) runs along x and goes to the parent; an exact diagonal counts as vertical.
    if (handOverToParent && horizontal != vertical) {
        const Vec2 d = e.position - e.pressPosition;
        const bool alongX = std::abs(d.x) > std::abs(d.y);
        if (alongX != horizontal) {
            if (ScrollRect* parent = ParentScroll()) {
                mHandOver = parent;
                // Stops the parent's own coasting before its drag begins. The parent may in turn
                // hand the drag to a view further out, and later events follow the same chain.
                parent->OnInitializePotentialDrag(e);
                parent->OnBeginDrag(e);
                return;
            }
        }
    }
    UpdateBounds();
    mPointerStart = PointerInView(e.pressPosition);  // the content stays under the finger
    mContentStart = content->anchoredPosition();
    mDragging = true;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (mHandOver) {
        mHandOver->OnDrag(e);
        return;
    }
    if (!mDragging || !content) return;
    UpdateBounds();
    // Worked out from the positions stored at the start rather than added up per event, so
    // clamping or rubber-banding in one event leaves no error in the next.
    Vec2 position = mContentStart + (PointerInView(e.position) - mPointerStart);
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly at the end it passed. For Elastic, the damped part of the pull
    // is then given back: an offset of -100 in a view of 100 leaves the content about 35.5 past
    // the end.
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.f) position[axis] -= RubberDelta(offset[axis], mViewBounds.size()[axis]);
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& e) {
    if (mHandOver) {
        ScrollRect* parent = mHandOver;
        mHandOver = nullptr;
        parent->OnEndDrag(e);
        return;
    }
    // mVelocity is left as sampled during the drag, and LateUpdate carries on from it.
    mDragging = false;
}

void ScrollRect::OnScroll(const PointerEvent& e) {
    if (mHandOver) {
        mHandOver->OnScroll(e);
        return;
    }
    if (!content) return;
    UpdateBounds();
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // wheel away from the user shows what is above
    // A view with one axis takes the stronger of the two wheel directions, so a sideways wheel
    // also moves a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    // Clamped is the one mode corrected here. Under Elastic a notch may pass the end, and
    // LateUpdate pulls the content back.
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
    mScrolling = true;
}

void ScrollRect::OnDisable() {
    mDragging = false;
    mHandOver = nullptr;
    mVelocity = Vec2(0.f);
}

// Advances each axis by one of three rules: spring back when Elastic and past an end, slow down
// under inertia, or stop. `offset` must come from the current bounds, content must be set and dt
// must be above zero.
void ScrollRect::Coast(float dt, Vec2 offset) {
    Vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            mVelocity[axis] = 0.f;
            continue;
        }
        if (movementType == MovementType::Elastic && offset[axis] != 0.f) {
            float speed = mVelocity[axis];
            // A spring-back in the same frame as a wheel step takes three times as long, so the
            // spring fights the wheel less.
            const float smooth = mScrolling ? elasticity * 3.f : elasticity;
            position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
            mVelocity[axis] = std::abs(speed) < 1.f ? 0.f : speed;
        } else if (inertia) {
            // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed of
            // 1000 falls to 135 after one second, whether in two steps or sixty.
            mVelocity[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(mVelocity[axis]) < 1.f) mVelocity[axis] = 0.f;
            position[axis] += mVelocity[axis] * dt;
        } else {
            mVelocity[axis] = 0.f;
        }
    }
    // Measured again for the new position, since this step may itself have crossed an end.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    UpdateBounds();
    const Vec2 offset = CalculateOffset(Vec2(0.f));
    if (dt > 0.f && !mDragging && (offset != Vec2(0.f) || mVelocity != Vec2(0.f))) Coast(dt, offset);
    const Vec2 position = content->anchoredPosition();
    if (mDragging && inertia && dt > 0.f) {
        // mPrevPosition still holds the last recorded position here, so sampling has to come
        // before it is updated below.
        const Vec2 sampled = (position - mPrevPosition) / dt;
        // Blends towards the newest sample to smooth out jitter: at dt 0.02 it counts for a fifth,
        // and from 0.1 upwards it replaces the old velocity.
        mVelocity = glm::mix(mVelocity, sampled, std::min(dt * 10.f, 1.f));
    }
    // A resized view or content also counts as a change. The new state is stored before the signal
    // goes out, so a move made by a listener is noticed in the next frame.
    if (mViewBounds != mPrevViewBounds || mContentBounds != mPrevContentBounds || position != mPrevPosition) {
        mPrevViewBounds = mViewBounds;
        mPrevContentBounds = mContentBounds;
        mPrevPosition = position;
        onValueChanged.Emit(normalizedPosition());
    }
    mScrolling = false;
}

Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vec2 result(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = mContentBounds.size()[axis] - mViewBounds.size()[axis];
        // Content that fits has no range to divide by, so the answer is just one end or the other.
        // Otherwise, a view at 0..100 over content at -50..250 hides 200 and gives 50 / 200 =
        // 0.25. Content pulled past an end gives values outside 0..1.
        if (hidden <= 1e-4f)
            result[axis] = mViewBounds.min[axis] > mContentBounds.min[axis] + 1e-4f ? 1.f : 0.f;
        else
            result[axis] = (mViewBounds.min[axis] - mContentBounds.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPositionAxis(position.x, 0);
    SetNormalizedPositionAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    if (!content) return;
    UpdateBounds();
    const float hidden = mContentBounds.size()[axis] - mViewBounds.size()[axis];
    // The place where the content's lower edge must go: 0.25 with 200 hidden puts it 50 below the
    // view's minimum.
    const float targetMin = mViewBounds.min[axis] - value * hidden;
    Vec2 position = content->anchoredPosition();
    const float moved = position[axis] + targetMin - mContentBounds.min[axis];
    if (std::abs(position[axis] - moved) <= 0.01f) return;
    position[axis] = moved;
    // Written directly rather than through SetContentPosition, which would undo a move along a
    // locked axis.
    content->SetAnchoredPosition(position);
    mVelocity[axis] = 0.f;
    UpdateBounds();
}

void ScrollRect::LoadFields(const FieldReader& fields) {
    if (fields.Has("content")) content = fields.ComponentRef<RectTransform>("content");
    if (fields.Has("viewport")) viewport = fields.ComponentRef<RectTransform>("viewport");
    horizontal = fields.Bool("horizontal", horizontal);
    vertical = fields.Bool("vertical", vertical);
    if (fields.Has("movementType")) {
        // Any text other than the two names tested here selects Elastic.
        const std::string m = fields.String("movementType");
        movementType = m == "Clamped"        ? MovementType::Clamped
                       : m == "Unrestricted" ? MovementType::Unrestricted
                                             : MovementType::Elastic;
    }
    elasticity = fields.Float("elasticity", elasticity);
    inertia = fields.Bool("inertia", inertia);
    decelerationRate = fields.Float("decelerationRate", decelerationRate);
    scrollSensitivity = fields.Float("scrollSensitivity", scrollSensitivity);
    handOverToParent = fields.Bool("handOverToParent", handOverToParent);
}

}  // namespace engine
