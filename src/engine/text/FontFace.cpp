/*
 * Wraps one stb_truetype font: Load maps the file and parses its tables, and the other calls read
 * metrics, kerning and glyph coverage from it. They need a successful Load first, and the mapping
 * must stay open because the parsed info points into it.
 */
#include "engine/text/FontFace.h"

#include <stb_truetype.h>

namespace engine {

FontFace::FontFace() : mInfo(std::make_unique<stbtt_fontinfo>()) {}
FontFace::~FontFace() = default;

bool FontFace::Load(const std::filesystem::path& file) {
    // Mapped, not read: the Chinese fallback is megabytes, of which a run touches a few glyphs.
    if (!mData.Open(file)) return false;
    const unsigned char* data = mData.Bytes().data();
    // A collection (.ttc) holds several faces; the first is the regular one.
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(mInfo.get(), data, offset)) {
        mData = {};
        return false;
    }
    mFile = file;
    stbtt_GetFontVMetrics(mInfo.get(), &mAscent, &mDescent, &mLineGap);
    // These are table offsets, zero when the font lacks the table; with neither, Kerning returns 0
    // without a lookup.
    mHasKerning = mInfo->kern != 0 || mInfo->gpos != 0;
    return true;
}

int FontFace::GlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(mInfo.get(), static_cast<int>(codepoint));
}

float FontFace::ScaleForSize(float pixelSize) const {
    // Sized by the em, not by ascent to descent: with 2048 units an em, 32 pixels give 1/64.
    return stbtt_ScaleForMappingEmToPixels(mInfo.get(), pixelSize);
}

int FontFace::Advance(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(mInfo.get(), glyph, &advance, &bearing);
    return advance;
}

int FontFace::Kerning(int left, int right) const {
    if (!mHasKerning) return 0;
    // Left glyph in the high half, right in the low: the pair 1, 2 becomes 0x100000002, distinct
    // from 2, 1.
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | static_cast<std::uint32_t>(right);
    auto it = mKerning.find(key);
    if (it != mKerning.end()) return it->second;
    const int kern = stbtt_GetGlyphKernAdvance(mInfo.get(), left, right);
    mKerning.emplace(key, kern);
    return kern;
}

GlyphBitmap FontFace::Rasterise(int glyph, float scale) const {
    GlyphBitmap bitmap;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(mInfo.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
    // A glyph without ink returns the default bitmap, whose empty coverage is what callers test
    // for.
    if (x1 <= x0 || y1 <= y0 || stbtt_IsGlyphEmpty(mInfo.get(), glyph)) return bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    bitmap.top = y0;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // The stride equals the width, so rows are packed without padding.
    stbtt_MakeGlyphBitmap(mInfo.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                          scale, scale, glyph);
    return bitmap;
}

}  // namespace engine
