#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace engine {

/// What text layout needs from the fonts, all in pixels at `pixelSize`. The default goes to
/// FontLibrary; tests put in a fake with known advances to check line breaking and alignment.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    /// Advance width of a single-line run.
    virtual float Width(std::string_view utf8, float pixelSize) = 0;
    /// Distance between baselines of two lines.
    virtual float LineHeight(float pixelSize) = 0;
    /// Height of the line's top above its baseline.
    virtual float Ascent(float pixelSize) = 0;
    /// Glyph quads of a single-line run, relative to its start on the baseline.
    virtual void Glyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out) = 0;
    /// The atlas the glyph quads point into, or nullptr.
    virtual const TextureImage* Atlas() = 0;
    /// Changes when the atlas changed (grew or was re-packed): glyph uvs from before are stale.
    virtual std::uint64_t AtlasVersion() { return 0; }

    /// The measure texts use now (FontLibrary's unless one was set).
    static TextMeasure& Current();
    /// Replaces it (nullptr: back to FontLibrary's). The caller keeps ownership.
    static void SetCurrent(TextMeasure* measure);
};

}  // namespace engine
