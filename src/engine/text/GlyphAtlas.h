#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/TextureImage.h"

namespace engine {

/// A square coverage picture (one byte a pixel) that glyphs are packed into on shelves (rows of
/// glyphs of similar height). The renderer reads it as white with the coverage for alpha, so it
/// tints by the text colour and filtering never darkens edges. Any change bumps the image's version.
class GlyphAtlas {
public:
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// Starts at `startSize` pixels a side (on the first insert) and doubles up to `maxSize`.
    GlyphAtlas(int startSize, int maxSize);

    /// Copies a coverage bitmap in; nullopt when it does not fit even at the largest size.
    std::optional<Rect> Insert(int width, int height, const std::uint8_t* coverage);
    /// Drops every glyph (the size stays), for a re-pack when the atlas is full.
    void Clear();

    const TextureImage& image() const { return mImage; }
    int maxSize() const { return mMaxSize; }

private:
    struct Shelf {
        int y = 0, height = 0, nextX = 0;
    };

    std::optional<Rect> Place(int width, int height);
    bool Grow();
    void Blit(const Rect& rect, const std::uint8_t* coverage);

    TextureImage mImage;
    std::vector<Shelf> mShelves;
    int mNextShelfY = 0;
    int mStartSize;
    int mMaxSize;
};

}  // namespace engine
