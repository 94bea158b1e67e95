#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/text/FontLibrary.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// Text in the world, in its object's XY plane, read from -Z (turn it with LookAtCamera to face a
/// view). Glyphs come from the shared font atlas; the layout is redone only when the text, the size
/// or the atlas changes.
class TextMesh : public Component {
public:
    std::string text;
    float fontSize = 1.f;  // world units per em
    glm::vec4 color{1.f};  // straight RGBA, multiplied with the atlas
    TextAlignment alignment = TextAlignment::Center;

    /// The laid-out glyphs in pixels of the raster size, and the factor from those pixels to world
    /// units. Horizontal placement follows `alignment`; the block is centred vertically on the origin.
    const TextLayout& Layout();
    float WorldPerPixel() const { return fontSize / kRasterPixels; }
    /// Offset in raster pixels that places the block by its alignment.
    glm::vec2 AlignmentOffset();

    /// Glyphs are rasterised at this size and scaled into the world.
    static constexpr float kRasterPixels = 48.f;

    /// "text", "fontSize", "color" and "alignment" ("Left", "Center", "Right").
    void LoadFields(const FieldReader& fields) override;

private:
    void Refresh();

    TextLayout mLayout;
    std::string mLaidText;
    std::uint64_t mLaidAtlasVersion = ~0ull;
    glm::vec2 mMin{0.f}, mMax{0.f};
    bool mLaidOut = false;
};

}  // namespace engine
