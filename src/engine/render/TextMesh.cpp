/*
 * Keeps one layout and its bounds, redone by Refresh when the inputs differ from the recorded
 * ones. Layout has to run before AlignmentOffset, which reads those bounds without refreshing
 * them.
 */
#include "engine/render/TextMesh.h"

#include "engine/assets/FieldReader.h"

#include <glm/common.hpp>

namespace engine {

void TextMesh::Refresh(int rasterSize) {
    FontLibrary& fonts = FontLibrary::Instance();
    // Growing the atlas can move every glyph's coordinates, so a new atlas version means a new layout.
    const std::uint64_t atlasVersion = fonts.Atlas().version;
    if (mLaidOut && mLaidText == text && mLaidAtlasVersion == atlasVersion && mRasterSize == rasterSize)
        return;
    // Laid out at the raster size itself: the quads then map glyph pixels one to one.
    mLayout = fonts.Layout(text, static_cast<float>(rasterSize));
    mRasterSize = rasterSize;
    mLaidText = text;
    // Read again after the layout: had that changed the atlas, the earlier value would force a
    // needless second layout on the next call.
    mLaidAtlasVersion = fonts.Atlas().version;
    mLaidOut = true;
    // Text without glyphs keeps zero bounds, so nothing of the previous text's extent lingers.
    mMin = glm::vec2(0.f);
    mMax = glm::vec2(0.f);
    if (mLayout.glyphs.empty()) return;
    mMin = mLayout.glyphs.front().p0;
    mMax = mLayout.glyphs.front().p1;
    for (const GlyphQuad& g : mLayout.glyphs) {
        mMin = glm::min(mMin, glm::min(g.p0, g.p1));
        mMax = glm::max(mMax, glm::max(g.p0, g.p1));
    }
}

const TextLayout& TextMesh::Layout(float drawnPixels) {
    Refresh(FontLibrary::RasterSize(drawnPixels));
    return mLayout;
}

// With x bounds 2 to 12, Left gives -2, Center -7 and Right -12, which puts that edge or the
// middle at x = 0.
glm::vec2 TextMesh::AlignmentOffset() const {
    float x = 0.f;
    switch (alignment) {
        case TextAlignment::Left:
            x = -mMin.x;
            break;
        case TextAlignment::Center:
            x = -0.5f * (mMin.x + mMax.x);
            break;
        case TextAlignment::Right:
            x = -mMax.x;
            break;
    }
    return {x, -0.5f * (mMin.y + mMax.y)};
}

void TextMesh::LoadFields(const FieldReader& fields) {
    text = fields.String("text", text);
    fontSize = fields.Float("fontSize", fontSize);
    color = fields.Color("color", color);
    // Unlike the fields above, a missing alignment becomes Center instead of keeping the current
    // value, and so does an unknown name.
    const std::string align = fields.String("alignment", "Center");
    alignment = align == "Left"    ? TextAlignment::Left
                : align == "Right" ? TextAlignment::Right
                                   : TextAlignment::Center;
}

}  // namespace engine
