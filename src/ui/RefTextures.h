#pragma once

#include <string_view>

#include "data/refs/RefIcon.h"

namespace engine {
struct TextureImage;
}

namespace Kiln {

/// The picture "RefTextures/<name>" of the assets folder, loaded on first use and kept. nullptr
/// (reported once) when there is no such picture: the caller keeps its flat look.
const engine::TextureImage* RefTexture(std::string_view name);

}  // namespace Kiln
