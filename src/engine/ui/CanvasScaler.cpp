/*
 * Turns a screen size into pixels per canvas unit, remembering the last answer together with every
 * input that shaped it.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Canvases cache their scaler: adding or removing one is a UI change like any UI component.
CanvasScaler::CanvasScaler() {
    UiBehaviour::BumpGeneration();
}

CanvasScaler::~CanvasScaler() {
    UiBehaviour::BumpGeneration();
}

float CanvasScaler::ScaleFor(int width, int height) const {
    const Asked asked{uiScaleMode, referenceResolution, matchWidthOrHeight, scaleFactor, width, height};
    // The public fields can be changed directly, so they are compared along with the screen size;
    // a changed field is noticed on the next call.
    if (!mAnswered || !(asked == mAsked)) {
        mAsked = asked;
        mAnswer = Compute(width, height);
        mAnswered = true;
    }
    return mAnswer;
}

float CanvasScaler::Compute(int width, int height) const {
    // The small floor keeps the factor above zero, since Canvas::size() divides by it.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    const float refW = std::max(referenceResolution.x, 1.f);
    const float refH = std::max(referenceResolution.y, 1.f);
    const float logW = std::log2(static_cast<float>(std::max(width, 1)) / refW);
    const float logH = std::log2(static_cast<float>(std::max(height, 1)) / refH);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Blending logarithms makes doubling and halving cancel out. With a 750 x 1350 reference and a
    // 1500 x 1350 screen, the logs are 1 and 0; match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

void CanvasScaler::LoadFields(const FieldReader& fields) {
    if (fields.Has("uiScaleMode"))
        uiScaleMode = fields.String("uiScaleMode") == "ConstantPixelSize" ? ScaleMode::ConstantPixelSize
                                                                          : ScaleMode::ScaleWithScreenSize;
    referenceResolution = Vec2(fields.Vec3("referenceResolution", Vec3(referenceResolution, 0.f)));
    matchWidthOrHeight = fields.Float("matchWidthOrHeight", matchWidthOrHeight);
    scaleFactor = fields.Float("scaleFactor", scaleFactor);
}

}  // namespace engine
