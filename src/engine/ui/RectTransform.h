#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class Transform;

/// The rectangle of a UI element, beside its Transform. Sizes and positions are canvas units
/// (reference pixels before the canvas scaler; one unit is scaleFactor screen pixels).
/// Anchors are fractions of the parent's rectangle; the element's pivot sits at the anchor
/// reference point plus anchoredPosition; its size is the anchored span plus sizeDelta.
/// The Transform's local position is kept in step, so UI elements have world positions on their
/// canvas plane; moving the Transform directly (a tween) moves the anchored position with it.
/// Changes to the anchors, pivot or sizeDelta reach the Transform at the next layout pass (or at
/// SyncLocalPosition()); rect() always reflects them. Defaults: anchors and pivot at the centre
/// (0.5), sizeDelta 100 x 100.
class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    /// A new UI object with a RectTransform, under `parent` when given.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    Vec2 anchorMin() const { return mAnchorMin; }
    Vec2 anchorMax() const { return mAnchorMax; }
    Vec2 pivot() const { return mPivot; }
    Vec2 sizeDelta() const { return mSizeDelta; }
    /// Each setter marks the element for the next layout pass (a headless pass places only the
    /// marked elements and what lies below a moved one).
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Brings the Transform's local position in line with the anchors and pivot now (the layout
    /// pass does this for every element once a frame).
    void SyncLocalPosition();
    /// Stretches over the whole parent with no margin.
    void Stretch();
    /// Sets sizeDelta so that the size along axis (0 x, 1 y) is `size` with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle in its own space (origin at the pivot), canvas units. Computed from the
    /// parents at the time of the call.
    UiRect rect() const;
    Vec2 size() const { return rect().size(); }
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    Vec3 worldCenter() const;

    /// On-screen rectangle in pixels as of the last UI layout pass.
    const UiRect& screenRect() const { return mScreen; }
    /// Screen pixels to this rectangle's own space, and back (last layout pass; rotation ignored).
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const { return mScreenOrigin + local * mScreenScale; }
    /// Screen pixels per canvas unit along x and y at the last layout pass.
    Vec2 screenScale() const { return mScreenScale; }

    /// The rectangle of `t`'s object, or nullptr; without searching its components once awake.
    static RectTransform* Of(const Transform& t);
    RectTransform* parentRect() const;
    /// The nearest Canvas on this object or above, or nullptr.
    Canvas* canvas() const;

    void Awake() override;
    void OnDestroy() override;
    void LoadFields(const FieldReader& fields) override;

private:
    friend class UiSystem;
    friend class CanvasGroup;
    struct Siblings {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        Canvas* canvas = nullptr;
        std::uint64_t generation = 0;
    };
    const Siblings& siblings() const;
    bool IsCanvasRoot() const;
    /// Anchor reference point in the parent's space, for a parent rectangle `parent`.
    Vec2 ReferencePoint(const UiRect& parent) const;
    Vec2 ComputeSize(const UiRect* parent) const;
    /// Lays this element out in a parent of rectangle `parent` mapped to the screen by
    /// origin + local x scale; the canvas root uses PlaceAsRoot.
    /// Returns whether its placement (what its children are placed in) changed.
    bool Place(const UiRect& parent, Vec2 parentOrigin, Vec2 parentScale);
    void PlaceAsRoot(Vec2 size, Vec2 screenCenter, float scaleFactor);
    /// What the children's places depend on: the rectangle and its screen mapping.
    struct Placement {
        UiRect rect;
        Vec2 origin, scale;
        bool operator==(const Placement&) const = default;
    };
    Placement placement() const { return {mRect, mScreenOrigin, mScreenScale}; }
    void WriteLocalPosition(Vec2 local);
    void SetScreenMapping(Vec2 origin, Vec2 scale);

    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mPivot{0.5f};
    Vec2 mSizeDelta{100.f};
    Vec2 mAnchored{0.f};
    Vec2 mWritten{0.f};  // local x, y last written to the Transform
    UiRect mRect;
    UiRect mScreen;
    Vec2 mScreenOrigin{0.f};
    Vec2 mScreenScale{1.f};
    mutable Siblings mSiblings;
};

}  // namespace engine
