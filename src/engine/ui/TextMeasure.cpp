/*
 * Supplies the measure that text layout asks for widths, heights and glyphs: calls go to the
 * FontLibrary singleton unless SetCurrent has put another object in its place.
 */
#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {

// Without font files the library measures nothing; lines still get a height so boxes and carets
// keep their places.
class FontLibraryMeasure final : public TextMeasure {
public:
    float Width(std::string_view utf8, float pixelSize) override {
        return FontLibrary::Instance().MeasureWidth(utf8, pixelSize);
    }
    float LineHeight(float pixelSize) override {
        const float h = FontLibrary::Instance().LineHeight(pixelSize);
        // At pixelSize 20 the fallback line is 24 pixels high, and the fallback ascent of 16 fits
        // inside it.
        return h > 0.f ? h : pixelSize * 1.2f;
    }
    float Ascent(float pixelSize) override {
        const float a = FontLibrary::Instance().Ascent(pixelSize);
        return a > 0.f ? a : pixelSize * 0.8f;
    }
    void Glyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out) override {
        const TextLayout layout = FontLibrary::Instance().Layout(utf8, pixelSize);
        // Appends, so a caller that wants only this run clears `out` first.
        out.insert(out.end(), layout.glyphs.begin(), layout.glyphs.end());
    }
    const TextureImage* Atlas() override { return &FontLibrary::Instance().Atlas(); }
    std::uint64_t AtlasVersion() override { return FontLibrary::Instance().Atlas().version; }
};

// Not owned: set it back to nullptr before the object is freed, or Current() returns a dangling
// reference.
TextMeasure* sCurrent = nullptr;

}  // namespace

TextMeasure& TextMeasure::Current() {
    static FontLibraryMeasure fonts;
    return sCurrent ? *sCurrent : fonts;
}

void TextMeasure::SetCurrent(TextMeasure* measure) {
    sCurrent = measure;
}

}  // namespace engine
