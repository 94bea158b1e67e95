#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/text/FontLibrary.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// Text in the world, in its object's XY plane, read from -Z (turn it with LookAtCamera to face a
/// view). Glyphs come from the shared font atlas, rasterised near the size the text is drawn at so
/// that they stay smooth at any distance; the layout is redone only when the text, that raster
/// size or the atlas changes.
class TextMesh : public Component {
public:
    std::string text;
    float fontSize = 1.f;  // world units per em
    glm::vec4 color{1.f};  // straight RGBA, multiplied with the atlas
    TextAlignment alignment = TextAlignment::Center;

    /// The glyphs laid out for an em drawn `drawnPixels` tall on screen, in pixels of the raster
    /// size chosen for it (FontLibrary::RasterSize). Horizontal placement follows `alignment`; the
    /// block is centred vertically on the origin.
    const TextLayout& Layout(float drawnPixels = kDefaultPixels);
    /// World units per layout pixel of the last Layout.
    float WorldPerPixel() const { return fontSize / static_cast<float>(mRasterSize); }
    /// The raster size of the last Layout, pixels per em.
    int rasterSize() const { return mRasterSize; }
    /// Offset in layout pixels that places the block by its alignment (after Layout).
    glm::vec2 AlignmentOffset() const;

    /// The em size assumed when the drawn size is not known.
    static constexpr float kDefaultPixels = 48.f;

    /// "text", "fontSize", "color" and "alignment" ("Left", "Center", "Right").
    void LoadFields(const FieldReader& fields) override;

private:
    void Refresh(int rasterSize);

    TextLayout mLayout;
    std::string mLaidText;
    std::uint64_t mLaidAtlasVersion = ~0ull;
    int mRasterSize = FontLibrary::RasterSize(kDefaultPixels);
    glm::vec2 mMin{0.f}, mMax{0.f};
    bool mLaidOut = false;
};

}  // namespace engine
