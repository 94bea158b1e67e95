#pragma once

#include <string>
#include <string_view>

namespace engine {
struct TextureImage;
}

namespace Kiln {

/// "RefTextures/" + icon name when that picture exists among the game's resources, else "".
std::string RefIconPath(const std::string& iconStr);

/// The picture at resource path `query`, decoded on first use and kept for the rest of the run;
/// nullptr when there is none (a missing one is logged once).
const engine::TextureImage* ResourcePicture(std::string_view query);

}  // namespace Kiln
