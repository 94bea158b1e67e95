/*
 * Computes a UI element's rectangle from its parent's and keeps the Transform's local position in
 * step with it. Setters store values and mark the element; the layout pass then runs PlaceAsRoot
 * for the canvas and Place for the elements below, parents first, since each needs its parent's
 * rectangle and screen mapping. mWritten holds the x and y last written to the Transform, so any
 * difference from them is a move made from outside and is added to the anchored position. rect()
 * works from the current settings, while the screen values date from the last pass.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform::RectTransform() {
    // siblings() compares this counter, so a rectangle that comes or goes makes each cached set of
    // components be looked up again on its next use.
    UiBehaviour::BumpGeneration();
}

RectTransform::~RectTransform() {
    UiBehaviour::BumpGeneration();
    UiSystem::Instance().Invalidate();
}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    // Whatever the Transform holds now counts as already written: later moves of it are offsets.
    mWritten = Vec2(transform().localPosition());
    // The first rectangle to wake takes the slot, and OnDestroy clears it only if it is still the
    // holder.
    if (!transform().uiRect) transform().uiRect = this;
    transform().MarkUiChanged();
}

void RectTransform::OnDestroy() {
    if (transform().uiRect == this) transform().uiRect = nullptr;
}

void RectTransform::LoadFields(const FieldReader& fields) {
    auto vec2 = [&fields](const char* name, Vec2 fallback) {
        return Vec2(fields.Vec3(name, Vec3(fallback, 0.f)));
    };
    mAnchorMin = vec2("anchorMin", mAnchorMin);
    mAnchorMax = vec2("anchorMax", mAnchorMax);
    mPivot = vec2("pivot", mPivot);
    mSizeDelta = vec2("sizeDelta", mSizeDelta);
    mAnchored = vec2("anchoredPosition", mAnchored);
    mWritten = Vec2(transform().localPosition());
    transform().MarkUiChanged();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    transform().MarkUiChanged();
}

void RectTransform::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    transform().MarkUiChanged();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    mSizeDelta = sizeDelta;
    transform().MarkUiChanged();
}

const RectTransform::Siblings& RectTransform::siblings() const {
    if (mSiblings.generation != UiBehaviour::Generation()) {
        const GameObject& go = gameObject();
        mSiblings.graphic = go.GetComponent<Graphic>();
        mSiblings.group = go.GetComponent<CanvasGroup>();
        mSiblings.mask = go.GetComponent<RectMask>();
        mSiblings.canvas = go.GetComponent<Canvas>();
        mSiblings.generation = UiBehaviour::Generation();
    }
    return mSiblings;
}

bool RectTransform::IsCanvasRoot() const {
    const Canvas* c = siblings().canvas;
    return c && c->isRootCanvas();
}

RectTransform* RectTransform::Of(const Transform& t) {
    // The slot is filled in Awake; before that the component search below finds the rectangle.
    if (t.uiRect) return static_cast<RectTransform*>(t.uiRect);
    return t.gameObject().GetComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? Of(*parent) : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

Vec2 RectTransform::ReferencePoint(const UiRect& parent) const {
    // The pivot picks the point between the two anchors. In a parent with x from -200 to 200,
    // anchors 0 and 1 with pivot 0.5 give 0, and both anchors at 1 give 200.
    return parent.min + parent.size() * glm::mix(mAnchorMin, mAnchorMax, mPivot);
}

Vec2 RectTransform::ComputeSize(const UiRect* parent) const {
    const Vec2 parentSize = parent ? parent->size() : Vec2(0.f);
    // A parent 400 wide with anchors 0 to 1 and sizeDelta -20 gives 380. With equal anchors, or no
    // parent, the size is sizeDelta alone.
    return parentSize * (mAnchorMax - mAnchorMin) + mSizeDelta;
}

UiRect RectTransform::rect() const {
    if (IsCanvasRoot()) {
        const Vec2 size = siblings().canvas->size();
        return {-0.5f * size, 0.5f * size};
    }
    const RectTransform* parent = parentRect();
    // Walks up the parents on each call, to the canvas root or to a parent without a rectangle, so
    // the cost grows with depth.
    const UiRect parentRectValue = parent ? parent->rect() : UiRect{};
    const Vec2 size = ComputeSize(parent ? &parentRectValue : nullptr);
    return UiRect::FromMinSize(-mPivot * size, size);
}

Vec2 RectTransform::anchoredPosition() const {
    // If 10 was set, 50 was written and a tween has moved the Transform to 65, the result is 25.
    return mAnchored + (Vec2(transform().localPosition()) - mWritten);
}

void RectTransform::SyncLocalPosition() {
    SetAnchoredPosition(anchoredPosition());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    mAnchored = position;
    if (IsCanvasRoot()) return;  // the canvas places its own object
    const RectTransform* parent = parentRect();
    WriteLocalPosition(ReferencePoint(parent ? parent->rect() : UiRect{}) + position);
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0.f), Vec2(1.f));
    SetSizeDelta(Vec2(0.f));
    // Comes after the anchors, because the position written is worked out from them.
    SetAnchoredPosition(Vec2(0.f));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->rect().size()[axis] : 0.f;
    Vec2 delta = mSizeDelta;
    // ComputeSize turned round: for size 150 in a parent 400 wide with anchors 0.25 to 0.75, the
    // span is 200 and the delta -50.
    delta[axis] = size - parentSize * (mAnchorMax[axis] - mAnchorMin[axis]);
    SetSizeDelta(delta);
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    const UiRect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.min.x, r.min.y, 0.f});
    corners[1] = t.TransformPoint({r.min.x, r.max.y, 0.f});
    corners[2] = t.TransformPoint({r.max.x, r.max.y, 0.f});
    corners[3] = t.TransformPoint({r.max.x, r.min.y, 0.f});
}

Vec3 RectTransform::worldCenter() const {
    const Vec2 c = rect().center();
    return transform().TransformPoint({c.x, c.y, 0.f});
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    Vec2 scale = mScreenScale;
    for (int i = 0; i < 2; ++i)
        if (std::abs(scale[i]) < 1e-6f) scale[i] = 1e-6f;  // a collapsed element maps everything near it
    return (screen - mScreenOrigin) / scale;
}

void RectTransform::WriteLocalPosition(Vec2 local) {
    // Only x and y belong to the layout; z stays as it was set.
    Vec3 p = transform().localPosition();
    p.x = local.x;
    p.y = local.y;
    transform().SetLocalPosition(p);
    mWritten = local;
}

// Needs mRect to be up to date, so both callers set it first. A negative scale swaps the corners:
// origin 100, scale -1 and x from -50 to 50 give 150 and 50, hence the min and max.
void RectTransform::SetScreenMapping(Vec2 origin, Vec2 scale) {
    mScreenOrigin = origin;
    mScreenScale = scale;
    const Vec2 a = origin + scale * mRect.min;
    const Vec2 b = origin + scale * mRect.max;
    mScreen = {glm::min(a, b), glm::max(a, b)};
}

bool RectTransform::Place(const UiRect& parent, Vec2 parentOrigin, Vec2 parentScale) {
    const Placement before = placement();
    const Vec2 size = ComputeSize(&parent);
    mRect = UiRect::FromMinSize(-mPivot * size, size);
    // Must come before the write below, which resets mWritten and would lose the outside move.
    mAnchored = anchoredPosition();  // takes in moves made on the Transform since the last pass
    const Vec2 local = ReferencePoint(parent) + mAnchored;
    // The second test catches an outside move that a shift of the reference point cancels: with 10
    // set, 50 written and the Transform at 65, a reference going from 40 to 25 gives 50 again, yet
    // the Transform must be put back.
    if (local != mWritten || Vec2(transform().localPosition()) != local) WriteLocalPosition(local);
    SetScreenMapping(parentOrigin + parentScale * local, parentScale * Vec2(transform().localScale()));
    return !(placement() == before);
}

void RectTransform::PlaceAsRoot(Vec2 size, Vec2 screenCenter, float scaleFactor) {
    // The root is centred whatever its pivot: width 800 at scale 2 around x 960 covers pixels 160
    // to 1760.
    mRect = {-0.5f * size, 0.5f * size};
    SetScreenMapping(screenCenter, Vec2(scaleFactor));
}

}  // namespace engine
