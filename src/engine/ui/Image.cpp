/*
 * Turns an image's settings into polygons for the draw list. Populate builds the outline, a plain
 * or rounded rectangle in screen pixels, and emits it whole or hands it to PopulateFilled, which
 * emits a radial sweep or cuts the outline with a straight line. Both paths map the sprite over
 * the full rectangle, so a partial fill reveals the picture rather than squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiShapes.h"

namespace engine {

void Image::Populate(UiDrawList& list, const GraphicContext& context) {
    const glm::vec4 c = DrawColor(context);
    if (c.a <= 0.f) return;
    UiPolygon shape;
    // The radius is in canvas units, the outline in pixels: 8 units at scale 1.5 give 12 pixels.
    // The absolute value keeps a mirrored element rounded.
    const float radiusPixels = cornerRadius * std::abs(context.scale.y);
    if (radiusPixels > 0.f)
        shapes::RoundedRect(context.screen, radiusPixels, shapes::CornerSegments(radiusPixels), shape);
    else
        shapes::Rect(context.screen, shape);
    if (type == ImageType::Filled && fillAmount < 1.f) {
        PopulateFilled(list, context, shape);
        return;
    }
    shapes::EmitPolygon(list, shape, c, sprite, {context.screen, uvRect}, context.clip);
}

void Image::PopulateFilled(UiDrawList& list, const GraphicContext& context, const UiPolygon& shape) {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0.f) return;
    const UiRect& r = context.screen;
    const shapes::UvMap uv{r, uvRect};
    const glm::vec4 c = DrawColor(context);
    if (fillMethod == FillMethod::Radial360) {
        // Start angles in degrees, indexed by fillOrigin; the clamp keeps any loaded integer
        // inside the table.
        static constexpr float kStart[4] = {180.f, 90.f, 0.f, 270.f};  // bottom, right, top, left
        shapes::EmitRadial(list, shape, r.center(), kStart[std::clamp(fillOrigin, 0, 3)], amount,
                           fillClockwise, c, sprite, uv, context.clip);
        return;
    }
    // A straight fill keeps the side of a cut line that faces the origin edge.
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromMax = fillOrigin == 1;
    Vec2 point = r.min, normal(0.f);
    // With x from 100 to 300 and amount 0.25, the cut lies at 150 from the left or 250 from the
    // right; the normal points to the origin edge.
    point[axis] = fromMax ? r.max[axis] - amount * r.size()[axis] : r.min[axis] + amount * r.size()[axis];
    normal[axis] = fromMax ? 1.f : -1.f;
    UiPolygon cut;
    shapes::ClipHalfPlane(shape, point, normal, cut);
    shapes::EmitPolygon(list, cut, c, sprite, uv, context.clip);
}

void Image::LoadFields(const FieldReader& fields) {
    Graphic::LoadFields(fields);
    cornerRadius = fields.Float("cornerRadius", cornerRadius);
    // An absent key keeps the current value, while an unknown name means Simple.
    if (fields.Has("type")) type = fields.String("type") == "Filled" ? ImageType::Filled : ImageType::Simple;
    if (fields.Has("fillMethod")) {
        const std::string m = fields.String("fillMethod");
        fillMethod = m == "Vertical"    ? FillMethod::Vertical
                     : m == "Radial360" ? FillMethod::Radial360
                                        : FillMethod::Horizontal;
    }
    fillAmount = fields.Float("fillAmount", fillAmount);
    fillOrigin = fields.Int("fillOrigin", fillOrigin);
    fillClockwise = fields.Bool("fillClockwise", fillClockwise);
}

}  // namespace engine
