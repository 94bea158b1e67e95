#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

struct TextureImage;
struct UiPolygon;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A picture or a flat colour panel, optionally with rounded corners (`cornerRadius`, canvas
/// units), optionally filled only to `fillAmount` for progress bars and radial timers.
class Image : public Graphic {
public:
    const TextureImage* sprite = nullptr;  // none: flat colour
    glm::vec4 uvRect{0.f, 0.f, 1.f, 1.f};  // u0, v0 (top-left), u1, v1 of the sprite
    float cornerRadius = 0.f;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;  // 0..1
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    void Populate(UiDrawList& list, const GraphicContext& context) override;
    void LoadFields(const FieldReader& fields) override;

private:
    void PopulateFilled(UiDrawList& list, const GraphicContext& context, const UiPolygon& shape);
};

}  // namespace engine
