#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/TextureImage.h"

namespace engine {

/// Decodes a PNG (or JPEG, BMP, TGA) file into RGBA, rows top to bottom. nullopt, logged, when
/// the file cannot be read or decoded.
std::optional<TextureImage> LoadImageFile(const std::filesystem::path& file);

}  // namespace engine
