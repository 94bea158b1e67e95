#pragma once

#include <string_view>

namespace engine {
struct TextureImage;
}

namespace Kiln {

/// The picture "RefTextures/<name>" of the assets folder, loaded on first use and kept. nullptr
/// (reported once) when there is no such picture: the caller keeps its flat look.
const engine::TextureImage* RefTexture(std::string_view name);
/// The picture at `path` under the resources folder ("RefTextures/Icon_Mission"), cached the same way.
const engine::TextureImage* ResourcePicture(std::string_view path);

}  // namespace Kiln
