/*
 * Turns UTF-8 text into positioned glyph quads over a shared atlas. Layout runs the stages in
 * order: Shape picks a face and advance for each character, BreakLines cuts the array into lines,
 * EmitLines places quads while Raster fills the atlas, and NormaliseUvs converts atlas pixels into
 * texture coordinates. Character lookups and bitmaps are cached between calls. When the atlas is
 * full it is emptied and mAtlasResets grows, which tells Layout that quads it has already placed
 * are void.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"

namespace engine {

// One decoded character. Lines refer to positions in the array of these, not to bytes; the byte
// offset is kept to lead a glyph back to the input.
struct FontLibrary::Char {
    char32_t codepoint = 0;
    int byte = 0;  // offset in the input
    GlyphRef ref;  // face -1: not drawn (control characters)
    float advance = 0.f;
};

struct FontLibrary::Line {
    std::size_t begin = 0, end = 0;  // characters, trailing spaces included
    float width = 0.f;               // trailing spaces excluded
};

namespace {

struct FontCandidate {
    const char* asset;
    const char* system;
};
// Order is priority: FaceFor takes the first face that has the character, so the second font
// serves only what the first lacks.
constexpr std::array<FontCandidate, 2> kDefaultFonts{{
    {"fonts/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"fonts/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
}};

std::uint64_t BitmapKey(int face, int glyph, int rasterSize) {
    // Face from bit 48, raster size from bit 32, glyph below: face 1, size 32, glyph 5 gives
    // 0x0001002000000005. The size has to stay under 65536 or it would run into the face bits.
    return (static_cast<std::uint64_t>(face) << 48) | (static_cast<std::uint64_t>(rasterSize) << 32) |
           static_cast<std::uint32_t>(glyph);
}

glm::vec2 Pixel(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
    // Built on the first call, so the font files are not opened before some text needs them.
    static FontLibrary library(DefaultFontFiles());
    return library;
}

std::vector<std::filesystem::path> FontLibrary::DefaultFontFiles() {
    std::vector<std::filesystem::path> files;
    for (const FontCandidate& candidate : kDefaultFonts) {
        auto asset = Resources::Resolve(candidate.asset);
        // The bundled asset is preferred, with the system path as fallback. Whether that file
        // exists shows only when the constructor tries to load it.
        files.push_back(asset ? *asset : std::filesystem::path(candidate.system));
    }
    return files;
}

int FontLibrary::RasterSize(float pixelSize) {
    // Picks the first size not smaller than the request, which relies on kRasterSizes ascending.
    // Glyphs are thus shrunk when drawn, except beyond the largest size, where they are stretched.
    for (int size : kRasterSizes)
        if (pixelSize <= static_cast<float>(size)) return size;
    return kRasterSizes.back();
}

FontLibrary::FontLibrary(const std::vector<std::filesystem::path>& fontFiles, int atlasStartSize,
                         int atlasMaxSize)
    : mAtlas(std::make_unique<GlyphAtlas>(atlasStartSize, atlasMaxSize)) {
    std::string missing;
    for (const auto& file : fontFiles) {
        auto face = std::make_unique<FontFace>();
        // Files that fail are skipped, so a face index counts opened fonts and may differ from the
        // position in fontFiles.
        if (face->Load(file))
            mFaces.push_back(std::move(face));
        else
            missing += (missing.empty() ? "" : ", ") + file.string();
    }
    if (mFaces.empty())
        Log::Error("FontLibrary: no font could be opened (" + (missing.empty() ? "none given" : missing) +
                   "); texts are laid out empty");
    else if (!missing.empty())
        Log::Warning("FontLibrary: cannot open font " + missing);
}

FontLibrary::~FontLibrary() = default;

const TextureImage& FontLibrary::Atlas() const {
    return mAtlas->image();
}
bool FontLibrary::HasFonts() const {
    return !mFaces.empty();
}

float FontLibrary::LineHeight(float pixelSize) const {
    float height = 0.f;
    // The tallest face decides, whichever faces the text uses, so line spacing does not jump when
    // a fallback glyph appears. Descent is negative, so subtracting it adds: ascent 1900, descent
    // -500 and gap 0 make 2400 units.
    for (const auto& face : mFaces)
        height = std::max(
            height, (face->Ascent() - face->Descent() + face->LineGap()) * face->ScaleForSize(pixelSize));
    return height;
}

int FontLibrary::FaceFor(char32_t codepoint) {
    if (mFaces.empty()) return -1;
    for (std::size_t i = 0; i < mFaces.size(); ++i)
        if (mFaces[i]->GlyphIndex(codepoint) != 0) return static_cast<int>(i);
    return -1;
}

FontLibrary::GlyphRef FontLibrary::Resolve(char32_t codepoint) {
    // Substitutes are cached under the original code point as well, so a missing character
    // searches the faces once. The recursion goes one level deep at most, since the replacement
    // character itself falls back to glyph 0 of the first face. Needs at least one face; Layout
    // and MeasureWidth check that before shaping.
    if (auto it = mCharMap.find(codepoint); it != mCharMap.end()) return it->second;
    GlyphRef ref;
    if (const int face = FaceFor(codepoint); face >= 0)
        ref = {face, mFaces[face]->GlyphIndex(codepoint)};
    else if (codepoint != kReplacementChar)
        ref = Resolve(kReplacementChar);
    else
        ref = {0, 0};  // the first face's "missing" box
    mCharMap.emplace(codepoint, ref);
    return ref;
}

std::vector<FontLibrary::Char> FontLibrary::Shape(std::string_view utf8, float pixelSize) {
    std::vector<Char> chars;
    // The byte count is an upper limit for the characters, reached by plain ASCII.
    chars.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        Char c;
        c.byte = static_cast<int>(pos);
        c.codepoint = NextCodepoint(utf8, pos);
        if (c.codepoint >= 0x20 || c.codepoint == U'\t') {
            // A tab is a wide space; other control characters take no room.
            c.ref = Resolve(c.codepoint == U'\t' ? U' ' : c.codepoint);
            const FontFace& face = *mFaces[c.ref.face];
            // A tab has the space's glyph and four times its advance.
            c.advance =
                face.Advance(c.ref.glyph) * face.ScaleForSize(pixelSize) * (c.codepoint == U'\t' ? 4 : 1);
        }
        chars.push_back(c);
    }
    return chars;
}

float FontLibrary::Kern(const std::vector<Char>& chars, std::size_t i, float pixelSize) const {
    // Looks back one character, so i must be at least 1. Kerning values exist only within a font,
    // so a change of face between the two gives 0.
    const GlyphRef a = chars[i - 1].ref, b = chars[i].ref;
    if (a.face < 0 || a.face != b.face) return 0.f;
    const FontFace& face = *mFaces[a.face];
    return face.Kerning(a.glyph, b.glyph) * face.ScaleForSize(pixelSize);
}

std::vector<FontLibrary::Line> FontLibrary::BreakLines(const std::vector<Char>& chars, float pixelSize,
                                                       float maxWidth) const {
    std::vector<Line> lines;
    std::size_t begin = 0;
    // Runs one step past the last character so that text without a final newline still yields its
    // last paragraph. "a\n" gives two lines, the second empty.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && chars[i].codepoint != U'\n') continue;
        BreakParagraph(chars, begin, i, pixelSize, maxWidth, lines);
        begin = i + 1;
    }
    return lines;
}

float FontLibrary::InkedWidth(const std::vector<Char>& chars, std::size_t begin, std::size_t end,
                              float pixelSize) const {
    float pen = 0.f, inked = 0.f;
    for (std::size_t i = begin; i < end; ++i) {
        pen += (i > begin ? Kern(chars, i, pixelSize) : 0.f) + chars[i].advance;
        // The pen moves over spaces too, but the result follows only at visible characters, so
        // inner spaces count and trailing ones do not.
        if (!IsBreakingSpace(chars[i].codepoint)) inked = pen;
    }
    return inked;
}

// Returns where the line starting at start ends, which is always past start when there are
// characters, so BreakParagraph moves forward. With advances of 10, no kerning, a width of 35 and
// "aa bb", the space brings the pen to 30 and sets the break at 3; the first b reaches 40, so the
// line is cut at 3.
std::size_t FontLibrary::FitLine(const std::vector<Char>& chars, std::size_t start, std::size_t end,
                                 float pixelSize, float maxWidth) const {
    float pen = 0.f;
    std::size_t lastBreak = start;
    for (std::size_t i = start; i < end; ++i) {
        pen += (i > start ? Kern(chars, i, pixelSize) : 0.f) + chars[i].advance;
        // Spaces may hang past the edge; a line always keeps its first character.
        if (pen > maxWidth && i > start && !IsBreakingSpace(chars[i].codepoint))
            return lastBreak > start ? lastBreak : i;  // no break point: the word alone is too wide
        if (i + 1 < end && CanBreakBetween(chars[i].codepoint, chars[i + 1].codepoint)) lastBreak = i + 1;
    }
    return end;
}

void FontLibrary::BreakParagraph(const std::vector<Char>& chars, std::size_t begin, std::size_t end,
                                 float pixelSize, float maxWidth, std::vector<Line>& out) const {
    std::size_t start = begin;
    // The body runs at least once, so an empty paragraph still gives a line of zero width. A
    // maxWidth of 0 or less turns wrapping off.
    do {
        const std::size_t cut = maxWidth > 0.f ? FitLine(chars, start, end, pixelSize, maxWidth) : end;
        out.push_back({start, cut, InkedWidth(chars, start, cut, pixelSize)});
        start = cut;
        // The spaces a line was broken at do not start the next one.
        if (start < end)
            while (start < end && IsBreakingSpace(chars[start].codepoint))
                ++start;
    } while (start < end);
}

// Gives the cached atlas place of a glyph, rasterising it on first use. The pointer holds only
// until a later call empties mBitmaps, so EmitLines finishes with each before asking for the next.
// The face must not be -1.
const FontLibrary::Bitmap* FontLibrary::Raster(GlyphRef ref, int rasterSize) {
    const std::uint64_t key = BitmapKey(ref.face, ref.glyph, rasterSize);
    if (auto it = mBitmaps.find(key); it != mBitmaps.end()) return &it->second;
    const FontFace& face = *mFaces[ref.face];
    const GlyphBitmap glyph = face.Rasterise(ref.glyph, face.ScaleForSize(static_cast<float>(rasterSize)));
    // Blank glyphs are cached without an atlas place, so a space is not rasterised again.
    Bitmap bitmap{0, 0, glyph.width, glyph.height, glyph.left, glyph.top, glyph.coverage.empty()};
    if (!bitmap.blank) {
        auto rect = mAtlas->Insert(glyph.width, glyph.height, glyph.coverage.data());
        if (!rect) {
            // Full at its largest size: start over with only the glyphs asked for from now on.
            mAtlas->Clear();
            // The cached places point at pixels that were just wiped, so they have to go together
            // with the atlas contents.
            mBitmaps.clear();
            ++mAtlasResets;
            rect = mAtlas->Insert(glyph.width, glyph.height, glyph.coverage.data());
            if (!rect) return nullptr;  // larger than the whole atlas
        }
        bitmap.x = rect->x;
        bitmap.y = rect->y;
    }
    return &mBitmaps.emplace(key, bitmap).first->second;
}

void FontLibrary::EmitLines(const std::vector<Char>& chars, const std::vector<Line>& lines, float pixelSize,
                            TextLayout& layout) {
    const int rasterSize = RasterSize(pixelSize);
    // Scales the bitmap from its raster size to the requested one: 48 pixels from a 64 pixel
    // raster gives 0.75. Advances and kerning are computed at the requested size and need no such
    // factor.
    const float k = pixelSize / static_cast<float>(rasterSize);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // The first baseline is y 0 and later lines go down into negative values.
        const float baseline = -static_cast<float>(l) * layout.lineHeight;
        // Noted before the line's glyphs are added, so a line without ink shares its index with
        // the following one.
        layout.lineFirstGlyph.push_back(static_cast<int>(layout.glyphs.size()));
        layout.lineWidths.push_back(lines[l].width);
        float pen = 0.f;
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            if (i > lines[l].begin) pen += Kern(chars, i, pixelSize);
            const Bitmap* b = chars[i].ref.face >= 0 ? Raster(chars[i].ref, rasterSize) : nullptr;
            if (b && !b->blank) {
                // uvs hold atlas pixels until the atlas size is final.
                layout.glyphs.push_back({{pen + b->left * k, baseline - (b->top + b->height) * k},
                                         {pen + (b->left + b->width) * k, baseline - b->top * k},
                                         Pixel(b->x, b->y),
                                         Pixel(b->x + b->width, b->y + b->height)});
                layout.glyphSourceBytes.push_back(chars[i].byte);
            }
            // Advances even when nothing was drawn, so spaces and glyphs that did not fit the
            // atlas keep their room.
            pen += chars[i].advance;
        }
    }
}

void FontLibrary::NormaliseUvs(TextLayout& layout) const {
    // Uses the atlas size after all glyphs are in, since the atlas may grow while they are added.
    // Must run once per layout, as a second pass would divide again.
    const glm::vec2 size(static_cast<float>(Atlas().width), static_cast<float>(Atlas().height));
    for (GlyphQuad& quad : layout.glyphs) {
        quad.uv0 /= size;
        quad.uv1 /= size;
    }
}

TextLayout FontLibrary::Layout(std::string_view utf8, float pixelSize, float maxWidth) {
    TextLayout layout;
    if (mFaces.empty() || utf8.empty() || pixelSize <= 0.f) return layout;
    const std::vector<Char> chars = Shape(utf8, pixelSize);
    const std::vector<Line> lines = BreakLines(chars, pixelSize, maxWidth);
    layout.lines = static_cast<int>(lines.size());
    layout.lineHeight = LineHeight(pixelSize);
    layout.ascent = Ascent(pixelSize);
    layout.height = layout.lineHeight * static_cast<float>(layout.lines);
    for (const Line& line : lines)
        layout.width = std::max(layout.width, line.width);
    // A re-pack in the middle drops the glyphs placed before it; one more pass brings them back.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A changed count after EmitLines means the atlas was emptied during the pass. The shaped
        // characters and line breaks do not depend on the atlas and are reused.
        const int resets = mAtlasResets;
        // Emptied on each attempt because EmitLines appends; otherwise a repeat would hold the
        // glyphs twice.
        layout.glyphs.clear();
        layout.lineFirstGlyph.clear();
        layout.lineWidths.clear();
        layout.glyphSourceBytes.clear();
        EmitLines(chars, lines, pixelSize, layout);
        if (resets == mAtlasResets) break;
    }
    NormaliseUvs(layout);
    return layout;
}

float FontLibrary::MeasureWidth(std::string_view utf8, float pixelSize) {
    if (mFaces.empty() || pixelSize <= 0.f) return 0.f;
    float width = 0.f;
    // Width 0 disables wrapping, so only newlines split the text and the widest line counts.
    // Nothing is rasterised, so measuring leaves the atlas untouched.
    for (const Line& line : BreakLines(Shape(utf8, pixelSize), pixelSize, 0.f))
        width = std::max(width, line.width);
    return width;
}

float FontLibrary::Ascent(float pixelSize) const {
    float ascent = 0.f;
    // The largest ascent of all faces, matching LineHeight, so the value does not depend on the
    // text.
    for (const auto& face : mFaces)
        ascent = std::max(ascent, face->Ascent() * face->ScaleForSize(pixelSize));
    return ascent;
}

}  // namespace engine
