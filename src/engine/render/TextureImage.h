#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A picture kept on the CPU (8 bits per channel, rows top to bottom). The renderer uploads it when
/// `version` changes, so a font atlas that grows just bumps the version.
struct TextureImage {
    int width = 0;
    int height = 0;
    /// 4: RGBA. 1: coverage alone, drawn as white with that alpha (a glyph atlas, at a quarter of
    /// the memory on both sides of the upload).
    int channels = 4;
    std::vector<std::uint8_t> rgba;  // width * height * channels bytes
    std::uint64_t version = 0;
};

}  // namespace engine
