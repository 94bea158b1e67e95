/*
 * Builds the widgets of the phone's overlays from a few layers of helpers. Rect creates and places
 * a rectangle and Fill stretches one over its parent; Paint and Label add a graphic or a text to a
 * rectangle, and the two button builders combine them all. The pointers returned refer to
 * components of the scene objects created here.
 */
#include "platform/sim/SimPanels.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brisk::SimPanels {

namespace {
constexpr float kCloseSize = 64.f;
constexpr float kCloseInset = 20.f;
constexpr engine::Vec2 kButtonSize{220.f, 84.f};
}  // namespace

engine::RectTransform* Rect(const std::string& name, engine::Transform& parent, engine::Vec2 anchorMin,
                            engine::Vec2 anchorMax, engine::Vec2 size, engine::Vec2 position) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
    // The layer is taken from the parent, so a whole overlay shares the layer set on its root.
    rect->gameObject().layer = parent.gameObject().layer;
    rect->SetAnchors(anchorMin, anchorMax);
    // The pivot is the midpoint of the anchors. Anchors both at (0.5, 0) give a pivot at the
    // bottom centre, so a TextButton at height 40 has its lower edge 40 units above the parent's.
    rect->SetPivot((anchorMin + anchorMax) * 0.5f);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform* Fill(const std::string& name, engine::Transform& parent, float margin) {
    // With stretched anchors the size is relative to the parent: a margin of 10 gives -20, which
    // is 10 less on each side.
    return Rect(name, parent, engine::Vec2(0.f), engine::Vec2(1.f), engine::Vec2(-2.f * margin));
}

engine::Image* Paint(engine::RectTransform* rect, const glm::vec4& color, float cornerRadius) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

engine::Text* Label(engine::RectTransform* rect, const std::string& text, float fontSize) {
    auto* label = rect->gameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = kWhite;
    // The text must not catch pointer hits, or it would cover the button it lies on.
    label->raycastTarget = false;
    return label;
}

engine::Button* CloseButton(engine::Transform& parent) {
    // Anchor and pivot both sit in the top-right corner, so the offset of -20 leaves a gap of 20
    // units above and beside the button.
    engine::RectTransform* rect = Rect("Close", parent, engine::Vec2(1.f), engine::Vec2(1.f),
                                       engine::Vec2(kCloseSize), engine::Vec2(-kCloseInset));
    rect->SetPivot(engine::Vec2(1.f));
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    // A radius of half the size, 32 for 64, turns the square into a circle.
    button->targetGraphic = Paint(rect, glm::vec4(1.f, 1.f, 1.f, 0.92f), kCloseSize * 0.5f);
    engine::Text* cross = Label(Fill("Label", rect->transform()), "×", 44.f);
    // Label paints text white, which would vanish on this nearly white disc.
    cross->color = kPanel;
    return button;
}

engine::Button* TextButton(const std::string& name, engine::Transform& parent, engine::Vec2 position,
                           const std::string& caption, const glm::vec4& color) {
    engine::RectTransform* rect =
        Rect(name, parent, engine::Vec2(0.5f, 0.f), engine::Vec2(0.5f, 0.f), kButtonSize, position);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = Paint(rect, color, 20.f);
    Label(Fill("Label", rect->transform()), caption, 34.f);
    return button;
}

}  // namespace Brisk::SimPanels
