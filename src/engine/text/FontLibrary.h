#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/TextureImage.h"

namespace engine {

class FontFace;
class GlyphAtlas;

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
    float lineHeight = 0.f;             // baseline to baseline, pixels
    float ascent = 0.f;                 // top of the box above the first baseline, pixels
    std::vector<float> lineWidths;      // each line without its trailing spaces, pixels
    std::vector<int> lineFirstGlyph;    // index in `glyphs` of each line's first quad
    std::vector<int> glyphSourceBytes;  // byte offset in the input of each quad's character
};

/// Fonts for every text of the game: a Latin face and a CJK fallback, rasterised on demand into
/// one atlas (only the glyphs in use, never a whole CJK set). A code point is drawn by the first
/// face that has it; one that no face has is drawn as U+FFFD. Glyphs are rasterised at a few fixed
/// sizes (RasterSize) and their quads scaled, so every size of a text shares the same pixels.
/// Main thread only.
class FontLibrary {
public:
    /// The sizes glyphs are rasterised at, pixels per em.
    static constexpr std::array<int, 9> kRasterSizes{12, 16, 20, 24, 32, 40, 48, 64, 96};

    /// The library over DefaultFontFiles(), made on first use.
    static FontLibrary& Instance();
    /// DejaVu Sans then WenQuanYi Micro Hei: from the assets' fonts/ folder when it holds them,
    /// else from the system's font folders.
    static std::vector<std::filesystem::path> DefaultFontFiles();
    /// The smallest raster size not below `pixelSize` (the largest one for bigger texts): glyphs
    /// are scaled down by at most 1.5 (mostly 1.33), which keeps them crisp under bilinear filtering.
    static int RasterSize(float pixelSize);

    /// Opens the fonts in fallback order; files that cannot be read are logged and skipped. The
    /// atlas starts at `atlasStartSize` pixels a side and doubles up to `atlasMaxSize`.
    explicit FontLibrary(const std::vector<std::filesystem::path>& fontFiles, int atlasStartSize = 256,
                         int atlasMaxSize = 4096);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Lays out UTF-8 text at `pixelSize`; wraps at `maxWidth` pixels when it is positive, at
    /// spaces or between CJK characters, and inside a word only when the word alone is too wide.
    /// '\n' starts a new line. The uvs hold for the atlas as it is on return: lay out again when
    /// the atlas version changes (it grows, or is cleared and re-packed when full).
    TextLayout Layout(std::string_view utf8, float pixelSize, float maxWidth = 0.f);
    /// Width in pixels of the text without wrapping (its widest line); rasterises nothing.
    float MeasureWidth(std::string_view utf8, float pixelSize);
    /// Baseline to baseline, pixels.
    float LineHeight(float pixelSize) const;
    /// Top of a line above its baseline, pixels.
    float Ascent(float pixelSize) const;
    /// The atlas the glyph quads point into (its version changes when glyphs are added).
    const TextureImage& Atlas() const;
    /// False when no font file could be opened (texts then lay out as empty boxes).
    bool HasFonts() const;

    int FaceCount() const { return static_cast<int>(mFaces.size()); }
    /// Index of the face that draws the code point; -1 when no face has it (or there are no fonts).
    int FaceFor(char32_t codepoint);
    /// Glyph pictures in the atlas now, and how often a full atlas was cleared for a re-pack.
    std::size_t CachedGlyphs() const { return mBitmaps.size(); }
    int AtlasResets() const { return mAtlasResets; }

private:
    struct GlyphRef {
        int face = -1;
        int glyph = 0;
    };
    /// A glyph picture in the atlas at one raster size; blank glyphs (spaces) have no picture.
    struct Bitmap {
        int x = 0, y = 0, width = 0, height = 0;  // atlas pixels
        int left = 0, top = 0;                    // offset from the pen, raster pixels, y down
        bool blank = true;
    };
    struct Char;
    struct Line;

    GlyphRef Resolve(char32_t codepoint);
    std::vector<Char> Shape(std::string_view utf8, float pixelSize);
    float Kern(const std::vector<Char>& chars, std::size_t i, float pixelSize) const;
    float InkedWidth(const std::vector<Char>& chars, std::size_t begin, std::size_t end,
                     float pixelSize) const;
    std::size_t FitLine(const std::vector<Char>& chars, std::size_t start, std::size_t end, float pixelSize,
                        float maxWidth) const;
    std::vector<Line> BreakLines(const std::vector<Char>& chars, float pixelSize, float maxWidth) const;
    void BreakParagraph(const std::vector<Char>& chars, std::size_t begin, std::size_t end, float pixelSize,
                        float maxWidth, std::vector<Line>& out) const;
    void EmitLines(const std::vector<Char>& chars, const std::vector<Line>& lines, float pixelSize,
                   TextLayout& layout);
    const Bitmap* Raster(GlyphRef ref, int rasterSize);
    void NormaliseUvs(TextLayout& layout) const;

    std::vector<std::unique_ptr<FontFace>> mFaces;
    std::unique_ptr<GlyphAtlas> mAtlas;
    std::unordered_map<char32_t, GlyphRef> mCharMap;
    std::unordered_map<std::uint64_t, Bitmap> mBitmaps;
    int mAtlasResets = 0;
};

}  // namespace engine
