/*
 * Keeps one GL texture per picture, keyed by the picture's address, and uploads only when
 * something about it has changed. Get stamps the entry with the frame number, and Evict later
 * deletes those left unused for too long. Calls need the GL context current, and a texture name
 * should be asked for again each frame, since Evict may have deleted it.
 */
#include "engine/render/GlTextureCache.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
    for (auto& [image, entry] : mEntries)
        glDeleteTextures(1, &entry.texture);
    if (mWhite) glDeleteTextures(1, &mWhite);
}

GLuint GlTextureCache::White() {
    // Made on first use and kept outside mEntries, so Evict never removes it.
    if (mWhite) return mWhite;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &mWhite);
    glBindTexture(GL_TEXTURE_2D, mWhite);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps; without this the one-level texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return mWhite;
}

GLuint GlTextureCache::Get(const TextureImage* image, std::int64_t frame) {
    // The size test keeps glTexImage2D from reading past the vector: 3 x 2 with 4 channels needs
    // at least 24 bytes.
    const bool usable = image && image->width > 0 && image->height > 0 &&
                        (image->channels == 1 || image->channels == 4) &&
                        image->rgba.size() >= static_cast<std::size_t>(image->width) * image->height *
                                                  static_cast<std::size_t>(image->channels);
    if (!usable) return White();
    Entry& entry = mEntries[image];
    if (!entry.texture || entry.version != image->version || entry.pixels != image->rgba.data() ||
        entry.width != image->width || entry.height != image->height)
        Upload(*image, entry);
    entry.lastFrame = frame;
    return entry.texture;
}

void GlTextureCache::Upload(const TextureImage& image, Entry& entry) {
    if (!entry.texture) glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // Rows are tightly packed. A one-channel row 5 pixels wide has 5 bytes, but GL's default
    // alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (image.channels == 1) {
        // Coverage samples as (1, 1, 1, coverage): what the shaders read from a white RGBA picture.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.width, image.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.version = image.version;
    entry.pixels = image.rgba.data();
    entry.width = image.width;
    entry.height = image.height;
}

void GlTextureCache::Evict(std::int64_t frame, std::int64_t maxIdleFrames) {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        // With maxIdleFrames = 60, a texture last used in frame 40 survives frame 100 and goes in
        // frame 101.
        if (frame - it->second.lastFrame <= maxIdleFrames) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = mEntries.erase(it);
    }
}

}  // namespace engine
