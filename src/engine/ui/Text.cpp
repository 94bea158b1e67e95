/*
 * Turns a string into positioned glyph quads and draws them. EnsureLayout strips the markup,
 * breaks the lines and has PlaceLines and AddLineGlyphs fill the glyph list; the result is kept
 * until one of the inputs stored in the mBuilt fields differs. Layout is in pixels from the lower
 * left corner of the box with y upwards, and the public measurements divide by mBuiltScale to
 * return to local units. These getters and Populate call EnsureLayout first, so changing a field
 * takes effect at the next use.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    mDirty = true;
}

void Text::EnsureLayout() {
    const RectTransform& rt = rectTransform();
    // A mirrored text has a negative scale, hence the magnitude. A zero scale becomes 1, because
    // the getters divide by it.
    const float scale = std::abs(rt.screenScale().y) > 0.f ? std::abs(rt.screenScale().y) : 1.f;
    EnsureLayout(scale, rt.rect().size() * scale);
}

void Text::EnsureLayout(float pixelScale, Vec2 boxPixels) {
    const std::uint64_t atlas = TextMeasure::Current().AtlasVersion();
    // The atlas version is part of the comparison because the glyphs store uvs into the atlas.
    if (!mDirty && atlas == mBuiltAtlas && pixelScale == mBuiltScale && boxPixels == mBuiltBox &&
        fontSize == mBuiltFontSize && lineSpacing == mBuiltSpacing && alignment == mBuiltAlignment &&
        richText == mBuiltRich && wrap == mBuiltWrap)
        return;
    // A new size, box or alignment reuses the parsed text; parsing depends on nothing but the
    // string and richText.
    if (mDirty || richText != mBuiltRich) {
        if (richText) {
            ParseRichText(mText, mPlain, mSpans);
        } else {
            mPlain = mText;
            mSpans.clear();
        }
    }
    mDirty = false;
    mBuiltAtlas = atlas;
    mBuiltScale = pixelScale, mBuiltBox = boxPixels, mBuiltFontSize = fontSize, mBuiltSpacing = lineSpacing;
    mBuiltAlignment = alignment, mBuiltRich = richText, mBuiltWrap = wrap;

    TextMeasure& measure = TextMeasure::Current();
    const float pixelSize = fontSize * pixelScale;
    // A width of 0 means no wrapping limit.
    BreakLines(mPlain, pixelSize, wrap ? boxPixels.x : 0.f, measure, mLines);
    mLineHeight = measure.LineHeight(pixelSize) * lineSpacing;
    PlaceLines(boxPixels, pixelSize);
    // Laying out may have added glyphs; the uvs are those of the atlas as it is now.
    mBuiltAtlas = measure.AtlasVersion();
}

void Text::PlaceLines(Vec2 box, float pixelSize) {
    const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
    const float total = mLineHeight * static_cast<float>(mLines.size());
    // For a box 100 high and lines totalling 40, the top is at 100, 70 or 40. Middle text taller
    // than its box spills out equally above and below.
    const float top = row == 0 ? box.y : row == 1 ? 0.5f * (box.y + total) : total;
    const float ascent = TextMeasure::Current().Ascent(pixelSize) * lineSpacing;
    mPlaced.clear();
    mGlyphs.clear();
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        const TextLine& line = mLines[i];
        // Each baseline lies one ascent below the top of its line: with top 100, ascent 16 and
        // line height 20, they fall at 84, 64 and so on.
        PlacedLine placed{line, 0.f, top - ascent - mLineHeight * static_cast<float>(i)};
        placed.x = column == 0 ? 0.f : column == 1 ? 0.5f * (box.x - line.width) : box.x - line.width;
        mPlaced.push_back(placed);
        AddLineGlyphs(placed, pixelSize);
    }
}

void Text::AddLineGlyphs(const PlacedLine& placed, float pixelSize) {
    TextMeasure& measure = TextMeasure::Current();
    const std::string_view plain = mPlain;
    std::size_t at = placed.line.begin;
    // Runs of one colour: the stretches between and inside the colour spans.
    while (at < placed.line.end) {
        // -1 marks a run in the text's own colour; otherwise this is an index into mSpans.
        int span = -1;
        std::size_t runEnd = placed.line.end;
        for (std::size_t s = 0; s < mSpans.size(); ++s) {
            if (mSpans[s].end <= at) continue;
            if (mSpans[s].begin <= at) {
                span = static_cast<int>(s);
                runEnd = std::min(runEnd, mSpans[s].end);
            } else {
                runEnd = std::min(runEnd, mSpans[s].begin);
            }
            break;
        }
        // Measured from the start of the line each time, so a run begins where the text before it
        // ends.
        const float x =
            placed.x +
            (at > placed.line.begin
                 ? measure.Width(plain.substr(placed.line.begin, at - placed.line.begin), pixelSize)
                 : 0.f);
        mScratch.clear();
        measure.Glyphs(plain.substr(at, runEnd - at), pixelSize, mScratch);
        const Vec2 offset(x, placed.baseline);
        for (const GlyphQuad& q : mScratch)
            mGlyphs.push_back({q.p0 + offset, q.p1 + offset, q.uv0, q.uv1, span});
        at = runEnd;
    }
}

float Text::preferredWidth() {
    EnsureLayout();
    std::vector<TextLine> lines;
    const float pixelSize = fontSize * mBuiltScale;
    // Broken again without a width limit into a local list, which leaves the wrapped lines in
    // mLines as they are.
    BreakLines(mPlain, pixelSize, 0.f, TextMeasure::Current(), lines);
    float widest = 0.f;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    return widest / mBuiltScale;
}

float Text::preferredHeight() {
    EnsureLayout();
    // Counts the lines as wrapped to the current box, so the height changes with its width.
    return mLineHeight * static_cast<float>(mLines.size()) / mBuiltScale;
}

int Text::lineCount() {
    EnsureLayout();
    return static_cast<int>(mLines.size());
}

const std::string& Text::plainText() {
    EnsureLayout();
    return mPlain;
}

float Text::lineHeight() {
    EnsureLayout();
    return mLineHeight / mBuiltScale;
}

Vec2 Text::CaretLocalPosition(std::size_t index) {
    EnsureLayout();
    const UiRect r = rectTransform().rect();
    const float pixelSize = fontSize * mBuiltScale;
    const float ascent = TextMeasure::Current().Ascent(pixelSize) * lineSpacing;
    // With no lines placed, the caret sits one line height below the top left corner.
    if (mPlaced.empty()) return {r.min.x, r.max.y - mLineHeight / mBuiltScale};
    // Picks the last line that begins at or before the index, so an index exactly at a line's
    // start belongs to that line and not to the end of the one above.
    const PlacedLine* at = &mPlaced.front();
    for (const PlacedLine& placed : mPlaced)
        if (placed.line.begin <= index) at = &placed;
    // An index on characters left out between two lines lands at the end of the earlier line, and
    // one past the text at the end of the last line.
    const std::size_t end = std::clamp(index, at->line.begin, at->line.end);
    const float x =
        at->x + TextMeasure::Current().Width(
                    std::string_view(mPlain).substr(at->line.begin, end - at->line.begin), pixelSize);
    // Baseline plus ascent is the top of the line; one line height lower is its bottom, so 84 + 16
    // - 20 gives 80.
    const float bottom = at->baseline + ascent - mLineHeight;
    return r.min + Vec2(x, bottom) / mBuiltScale;
}

void Text::Populate(UiDrawList& list, const GraphicContext& context) {
    const float scale = std::abs(context.scale.y) > 0.f ? std::abs(context.scale.y) : 1.f;
    EnsureLayout(scale, context.screen.size());
    const glm::vec4 base = DrawColor(context);
    // Fetched after the layout, which may have added glyphs to the atlas.
    const TextureImage* atlas = TextMeasure::Current().Atlas();
    for (const Glyph& g : mGlyphs) {
        // A span's colour replaces the text's own but is still multiplied by the tint, and its
        // alpha multiplies the base alpha: 0.5 and 0.5 draw at 0.25, so a faded text fades its
        // coloured parts too.
        glm::vec4 c = base;
        if (g.span >= 0)
            c = glm::vec4(glm::vec3(mSpans[static_cast<std::size_t>(g.span)].color) * glm::vec3(tint()),
                          base.a * mSpans[static_cast<std::size_t>(g.span)].color.a);
        if (c.a <= 0.f) continue;
        list.AddQuad(context.screen.min + g.p0, context.screen.min + g.p1, g.uv0, g.uv1, c, atlas,
                     context.clip);
    }
}

void Text::LoadFields(const FieldReader& fields) {
    Graphic::LoadFields(fields);
    // Goes through SetText so that a different string marks the layout dirty; the plain fields
    // below are caught by the comparison in EnsureLayout.
    SetText(fields.String("text", mText));
    fontSize = fields.Float("fontSize", fontSize);
    richText = fields.Bool("richText", richText);
    wrap = fields.Bool("wrap", wrap);
    lineSpacing = fields.Float("lineSpacing", lineSpacing);
    if (fields.Has("alignment")) {
        // The index is cast to TextAnchor, so this order must match the enum; PlaceLines also
        // relies on three columns per row. An unknown name leaves the alignment unchanged.
        static const char* kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                       "MiddleLeft", "MiddleCenter", "MiddleRight",
                                       "LowerLeft",  "LowerCenter",  "LowerRight"};
        const std::string name = fields.String("alignment");
        for (int i = 0; i < 9; ++i)
            if (name == kNames[i]) alignment = static_cast<TextAnchor>(i);
    }
}

}  // namespace engine
