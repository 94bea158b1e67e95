#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/TextureImage.h"

namespace engine {

/// One laid-out glyph: a quad in pixels relative to the text origin (baseline of the first line,
/// y up) and its place in the atlas.
struct GlyphQuad {
    glm::vec2 p0, p1;    // bottom-left and top-right, pixels
    glm::vec2 uv0, uv1;  // atlas coordinates, uv0 top-left, uv1 bottom-right
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    float width = 0.f;   // widest line, pixels
    float height = 0.f;  // all lines, pixels
    int lines = 0;
};

/// Fonts for every text of the game: a Latin face and a CJK fallback, rasterised on demand into
/// one atlas (only the glyphs in use, never a whole CJK set).
class FontLibrary {
public:
    static FontLibrary& Instance();

    /// Lays out UTF-8 text at `pixelSize`; wraps at `maxWidth` pixels when it is positive.
    TextLayout Layout(std::string_view utf8, float pixelSize, float maxWidth = 0.f);
    /// Width in pixels of a single line.
    float MeasureWidth(std::string_view utf8, float pixelSize);
    /// The atlas the glyph quads point into (its version changes when glyphs are added).
    const TextureImage& Atlas() const;
    /// False when no font file could be opened (texts then lay out as empty boxes).
    bool HasFonts() const;
};

}  // namespace engine
