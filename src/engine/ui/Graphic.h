#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiDrawList;

/// Where and how a graphic is drawn this frame, from the layout pass.
struct GraphicContext {
    UiRect screen;                    // its rectangle, pixels
    Vec2 origin{0.f};                 // pixel of its pivot
    Vec2 scale{1.f};                  // pixels per canvas unit
    float alpha = 1.f;                // product of the canvas groups above
    const glm::vec4* clip = nullptr;  // scissor (x, y, width, height) or none
};

/// A UI element that draws and can be hit. Its drawn colour is `color` x the tint a selectable
/// control fades it to x the group alpha.
class Graphic : public UiBehaviour {
public:
    ~Graphic() override;

    glm::vec4 color{1.f};  // straight RGBA 0..1
    /// Hit tests see this element; switch off for decorations over buttons.
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    void SetRGB(const glm::vec3& rgb) { color = glm::vec4(rgb, color.a); }
    const glm::vec4& tint() const { return mTint; }
    void SetTint(const glm::vec4& tint) { mTint = tint; }

    /// Extra test for a hit inside the rectangle (screen pixels); false lets the touch through.
    virtual bool RaycastFilter(Vec2 /*screen*/) const { return true; }
    /// Appends this frame's geometry.
    virtual void Populate(UiDrawList& list, const GraphicContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const FieldReader& fields) override;

protected:
    glm::vec4 DrawColor(const GraphicContext& context) const {
        glm::vec4 c = color * mTint;
        c.a *= context.alpha;
        return c;
    }

private:
    glm::vec4 mTint{1.f};
};

/// A component that vetoes hits on its object's graphic (for example one that lets every touch
/// through, so an always-open overlay never swallows taps meant for the world).
class RaycastFilter : public Component {
public:
    /// Screen pixels; false: the point does not count as on the element.
    virtual bool IsRaycastLocationValid(Vec2 screen) const = 0;
};

}  // namespace engine
