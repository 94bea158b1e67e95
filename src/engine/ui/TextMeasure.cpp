#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {

// Line metrics are not part of the font interface: one line laid out alone gives the line
// height, and the ascent is taken as the usual share of it for the game's faces.
class FontLibraryMeasure final : public TextMeasure {
public:
    float Width(std::string_view utf8, float pixelSize) override {
        return FontLibrary::Instance().MeasureWidth(utf8, pixelSize);
    }
    float LineHeight(float pixelSize) override {
        const TextLayout layout = FontLibrary::Instance().Layout("Ag", pixelSize);
        return layout.lines > 0 && layout.height > 0.f ? layout.height / static_cast<float>(layout.lines)
                                                       : pixelSize * 1.2f;
    }
    float Ascent(float pixelSize) override { return pixelSize * 0.8f; }
    void Glyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out) override {
        TextLayout layout = FontLibrary::Instance().Layout(utf8, pixelSize);
        out.insert(out.end(), layout.glyphs.begin(), layout.glyphs.end());
    }
    const TextureImage* Atlas() override { return &FontLibrary::Instance().Atlas(); }
};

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
