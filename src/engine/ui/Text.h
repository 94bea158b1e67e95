#pragma once

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLines.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A UTF-8 label laid out in its rectangle: wrapped at the rectangle's width (unless `wrap` is
/// off), aligned by `alignment`, coloured by `color` and by <color=..> tags when `richText` is on.
/// Glyphs are laid out at the on-screen pixel size (fontSize x the canvas scale) so they stay sharp.
class Text : public Graphic {
public:
    float fontSize = 28.f;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1.f;  // multiple of the font's line height

    const std::string& text() const { return mText; }
    void SetText(std::string text);

    /// Size the text would take, canvas units: the longest unwrapped line, and the height of the
    /// lines when wrapped at the current width.
    float preferredWidth();
    float preferredHeight();
    /// Lines at the last layout.
    int lineCount();
    /// The text without markup, as drawn.
    const std::string& plainText();
    /// Where a caret before byte `index` of the plain text stands, in the rectangle's own space
    /// (canvas units): the bottom of the line box; its height is lineHeight().
    Vec2 CaretLocalPosition(std::size_t index);
    float lineHeight();

    void Populate(UiDrawList& list, const GraphicContext& context) override;
    void LoadFields(const FieldReader& fields) override;

private:
    struct Glyph {
        Vec2 p0, p1, uv0, uv1;  // pixels from the rectangle's bottom-left
        int span;               // colour span index, -1: the text's colour
    };
    struct PlacedLine {
        TextLine line;
        float x = 0.f;         // pixels from the left edge
        float baseline = 0.f;  // pixels from the bottom edge
    };
    /// Lays out again when the text, the size or the box changed.
    void EnsureLayout(float pixelScale, Vec2 boxPixels);
    void EnsureLayout();
    void PlaceLines(Vec2 boxPixels, float pixelSize);
    void AddLineGlyphs(const PlacedLine& placed, float pixelSize);

    std::string mText;
    std::string mPlain;
    std::vector<ColorSpan> mSpans;
    std::vector<TextLine> mLines;
    std::vector<PlacedLine> mPlaced;
    std::vector<Glyph> mGlyphs;
    std::vector<GlyphQuad> mScratch;
    bool mDirty = true;
    // What the current layout was made for.
    float mBuiltScale = 0.f;
    std::uint64_t mBuiltAtlas = 0;
    Vec2 mBuiltBox{-1.f};
    float mBuiltFontSize = 0.f, mBuiltSpacing = 0.f;
    TextAnchor mBuiltAlignment = TextAnchor::UpperLeft;
    bool mBuiltRich = true, mBuiltWrap = true;
    float mLineHeight = 0.f;
};

}  // namespace engine
