/*
 * Mirrors CPU meshes in GL buffers, one entry per mesh id. Get uploads when the stored version
 * differs and stamps the entry with the frame, and Evict later uses that stamp to free idle
 * entries. The context must be current for each of these, and for destruction. A reference from
 * Get survives the adding of other meshes but not the eviction of its own entry.
 */
#include "engine/render/GlMeshCache.h"

#include <glm/common.hpp>

#include <cstddef>

namespace engine {

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : mEntries)
        Free(entry);
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh, std::int64_t frame) {
    Entry& entry = mEntries[mesh.id()];
    // A new entry has version 0, so a mesh must report a nonzero version to be uploaded at first.
    // Upload leaves its VAO bound while a hit binds nothing, so callers cannot rely on the
    // binding.
    if (entry.version != mesh.version()) Upload(mesh, entry);
    entry.lastFrame = frame;
    return entry;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    if (!entry.vao) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ibo);
    }
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The VAO records the index buffer binding, so it has to be bound before this.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
    entry.version = mesh.version();
    const MeshBounds bounds = mesh.Bounds();
    entry.boundsMin = bounds.min;
    entry.boundsSize = glm::max(bounds.Size(), Vec3(1e-4f));  // a flat mesh must not divide by zero
}

void GlMeshCache::Free(Entry& entry) {
    glDeleteVertexArrays(1, &entry.vao);
    glDeleteBuffers(1, &entry.vbo);
    glDeleteBuffers(1, &entry.ibo);
    entry = {};
}

void GlMeshCache::Evict(std::int64_t frame, std::int64_t maxIdleFrames) {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        // With a limit of 300, an entry last used in frame 300 survives frame 600 and goes in
        // frame 601.
        if (frame - it->second.lastFrame <= maxIdleFrames) {
            ++it;
            continue;
        }
        Free(it->second);
        it = mEntries.erase(it);
    }
}

}  // namespace engine
