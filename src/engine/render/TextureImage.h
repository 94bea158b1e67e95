#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A picture kept on the CPU (RGBA, 8 bits per channel, rows top to bottom). The renderer
/// uploads it when `version` changes, so a font atlas that grows just bumps the version.
struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;
};

}  // namespace engine
