#pragma once

#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"

namespace engine {

/// Meshes on the GPU, keyed by mesh id: uploaded on first use and again when the mesh version
/// changes; dropped after a few seconds unused, so meshes freed by the game free their buffers too.
class GlMeshCache {
public:
    struct Entry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        Vec3 boundsMin{0.f}, boundsSize{1.f};  // the mesh's box, for shading across it
        std::uint64_t version = 0;
        std::int64_t lastFrame = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The uploaded mesh, its VAO bound with the mesh's own attributes (locations 0 and 1).
    const Entry& Get(const Mesh& mesh, std::int64_t frame);
    /// Frees what was not used in the last `maxIdleFrames` frames.
    void Evict(std::int64_t frame, std::int64_t maxIdleFrames);
    std::size_t size() const { return mEntries.size(); }

private:
    static void Upload(const Mesh& mesh, Entry& entry);
    static void Free(Entry& entry);

    std::unordered_map<std::uint64_t, Entry> mEntries;
};

}  // namespace engine
