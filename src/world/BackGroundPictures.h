#pragma once

#include <string_view>

namespace engine {
struct TextureImage;
}

namespace Kiln {

/// The background picture `name` of the project's textures folder ("BG_A"), decoded on first
/// use and kept for the rest of the run; nullptr, logged once, when there is none.
const engine::TextureImage* BackGroundPicture(std::string_view name);

}  // namespace Kiln
