#pragma once

#include <cstddef>

namespace engine {

/// Bullet's allocator for the whole process. Bullet frees and takes again small blocks all the
/// time (a tree node whenever a body moves between its broadphase's sets, a proxy and two nodes
/// whenever a body is added); blocks up to 1 KiB are kept on free lists by size when Bullet frees
/// them and handed out again, so a steady simulation stops reaching the heap. Larger blocks go to
/// the heap as before. Main thread only, as the physics is.
class BulletHeap {
public:
    /// Makes Bullet allocate here. Idempotent; must run before Bullet allocates anything, so the
    /// engine runs it at start-up (the physics world calls it too, which links it in).
    static void Install();
    /// Blocks taken from the heap for Bullet so far; reused blocks are not counted.
    static std::size_t HeapAllocations();
};

}  // namespace engine
