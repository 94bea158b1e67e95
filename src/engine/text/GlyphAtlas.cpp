#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {

namespace {

// Space left between glyphs so bilinear filtering never picks up a neighbour.
constexpr int kPadding = 1;
// Shelf heights are rounded up to this many pixels.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas::GlyphAtlas(int startSize, int maxSize)
    : mStartSize(std::max(startSize, 8)), mMaxSize(std::max(maxSize, std::max(startSize, 8))) {}

std::optional<GlyphAtlas::Rect> GlyphAtlas::Insert(int width, int height, const std::uint8_t* coverage) {
    if (width <= 0 || height <= 0) return std::nullopt;
    if (mImage.width == 0 && !Grow()) return std::nullopt;
    std::optional<Rect> rect = Place(width, height);
    while (!rect && Grow())
        rect = Place(width, height);
    if (!rect) return std::nullopt;
    Blit(*rect, coverage);
    ++mImage.version;
    return rect;
}

std::optional<GlyphAtlas::Rect> GlyphAtlas::Place(int width, int height) {
    const int size = mImage.width;
    if (width + 2 * kPadding > size) return std::nullopt;
    // Shelves are a little taller than their first glyph so that glyphs of about the same height
    // (a 'y' after a 'B') share one; a much taller shelf is left to taller glyphs.
    const int slack = std::max(kShelfStep, height / 3);
    Shelf* best = nullptr;
    for (Shelf& shelf : mShelves)
        if (shelf.height >= height && shelf.height - height <= slack &&
            shelf.nextX + width + kPadding <= size && (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        const int top = mNextShelfY + kPadding;
        const int shelfHeight =
            std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, size - top - kPadding);
        if (shelfHeight < height) return std::nullopt;
        mShelves.push_back({top, shelfHeight, kPadding});
        mNextShelfY = top + shelfHeight;
        best = &mShelves.back();
    }
    Rect rect{best->nextX, best->y, width, height};
    best->nextX += width + kPadding;
    return rect;
}

bool GlyphAtlas::Grow() {
    const int oldSize = mImage.width;
    const int newSize = oldSize == 0 ? mStartSize : oldSize * 2;
    if (newSize > mMaxSize) return false;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(newSize) * newSize, 0);
    // Shelves keep their pixel places; only the room to their right and below grows.
    for (int row = 0; row < oldSize; ++row)
        std::copy_n(mImage.rgba.begin() + static_cast<std::ptrdiff_t>(row) * oldSize, oldSize,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row) * newSize);
    mImage.rgba = std::move(pixels);
    mImage.width = mImage.height = newSize;
    mImage.channels = 1;
    ++mImage.version;
    return true;
}

void GlyphAtlas::Blit(const Rect& rect, const std::uint8_t* coverage) {
    for (int row = 0; row < rect.height; ++row) {
        std::uint8_t* out =
            mImage.rgba.data() + static_cast<std::size_t>(rect.y + row) * mImage.width + rect.x;
        std::copy_n(coverage + static_cast<std::size_t>(row) * rect.width, rect.width, out);
    }
}

void GlyphAtlas::Clear() {
    mShelves.clear();
    mNextShelfY = 0;
    std::fill(mImage.rgba.begin(), mImage.rgba.end(), std::uint8_t{0});
    ++mImage.version;
}

}  // namespace engine
