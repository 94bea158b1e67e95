#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/io/MappedFile.h"

struct stbtt_fontinfo;

namespace engine {

/// A glyph rasterised as coverage (one byte a pixel, rows top to bottom) and its box relative to
/// the pen on the baseline, in pixels, y down as the rasteriser gives it.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // offset of the bitmap's top-left corner from the pen
    std::vector<std::uint8_t> coverage;
};

/// One font file (a .ttf, or the first face of a .ttc collection), mapped for reading.
/// Metrics are in font units; multiply by ScaleForSize to get pixels.
class FontFace {
public:
    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Reads and parses the file; false when it is missing or not a font.
    bool Load(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return mFile; }

    /// 0 when the face has no glyph for the code point.
    int GlyphIndex(char32_t codepoint) const;
    /// Pixels per font unit for an em of `pixelSize` pixels.
    float ScaleForSize(float pixelSize) const;
    int Ascent() const { return mAscent; }
    int Descent() const { return mDescent; }  // negative: below the baseline
    int LineGap() const { return mLineGap; }
    int Advance(int glyph) const;
    /// Kerning between two glyphs of this face; pairs are looked up once and cached.
    int Kerning(int left, int right) const;
    /// Coverage of the glyph at `scale`; empty for blank glyphs such as the space.
    GlyphBitmap Rasterise(int glyph, float scale) const;

private:
    std::filesystem::path mFile;
    MappedFile mData;  // stb_truetype reads the font in place for the face's whole life
    std::unique_ptr<stbtt_fontinfo> mInfo;
    int mAscent = 0, mDescent = 0, mLineGap = 0;
    bool mHasKerning = false;
    mutable std::unordered_map<std::uint64_t, int> mKerning;
};

}  // namespace engine
