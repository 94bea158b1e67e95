/*
 * Decodes a picture through stb_image and copies the pixels into a TextureImage that owns them, so
 * the decoder's buffer can be freed before returning.
 */
#include "engine/render/ImageFile.h"

#include <stb_image.h>

#include "engine/core/Log.h"

namespace engine {

std::optional<TextureImage> LoadImageFile(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA output; `channels` receives the file's own count.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error("Image: cannot read " + file.string() + " (" + stbi_failure_reason() + ")");
        return std::nullopt;
    }
    TextureImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels,
                      pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    image.version = 1;
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine
