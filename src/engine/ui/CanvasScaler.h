#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ScaleMode {
    ConstantPixelSize,    // one canvas unit is scaleFactor pixels on every screen
    ScaleWithScreenSize,  // the reference resolution is stretched to the screen
};

/// Decides how many screen pixels one canvas unit covers, on a root canvas's object.
/// With ScaleWithScreenSize the factor blends, in log space, the width ratio (match 0) and the
/// height ratio (match 1) of the screen to the reference resolution.
class CanvasScaler : public Component {
public:
    CanvasScaler();
    ~CanvasScaler() override;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{750.f, 1350.f};  // pixels
    float matchWidthOrHeight = 0.5f;          // 0 width .. 1 height
    float scaleFactor = 1.f;                  // ConstantPixelSize only

    /// Pixels per canvas unit on a screen of `width` x `height` pixels.
    float ScaleFor(int width, int height) const;

    void LoadFields(const FieldReader& fields) override;

private:
    float Compute(int width, int height) const;

    // The last answer and what it was asked with: the same screen asks every frame.
    struct Asked {
        ScaleMode mode;
        Vec2 reference;
        float match, factor;
        int width, height;
        bool operator==(const Asked&) const = default;
    };
    mutable Asked mAsked{};
    mutable float mAnswer = 0.f;
    mutable bool mAnswered = false;
};

}  // namespace engine
