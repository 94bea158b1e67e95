#pragma once

#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/TextureImage.h"

namespace engine {

/// Textures for CPU pictures (font atlas, sprites, backgrounds), uploaded again when the picture's
/// version, size or pixel buffer changes. A null or empty picture answers a white texel, so plain
/// colours and textured quads share one shader.
class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint Get(const TextureImage* image, std::int64_t frame);
    void Evict(std::int64_t frame, std::int64_t maxIdleFrames);

private:
    struct Entry {
        GLuint texture = 0;
        std::uint64_t version = 0;
        const std::uint8_t* pixels = nullptr;
        int width = 0, height = 0;
        std::int64_t lastFrame = 0;
    };
    GLuint White();
    static void Upload(const TextureImage& image, Entry& entry);

    std::unordered_map<const TextureImage*, Entry> mEntries;
    GLuint mWhite = 0;
};

}  // namespace engine
