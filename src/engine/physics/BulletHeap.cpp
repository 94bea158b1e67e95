#include "engine/physics/BulletHeap.h"

#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

namespace engine {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 65;  // class c holds blocks of c granules; 0 is "from the heap"
// Under the sanitizers every block goes back to the heap, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuse = false;
#else
constexpr bool kReuse = true;
#endif

// Before each block, keeping Bullet's 16-byte alignment.
struct alignas(16) Header {
    std::size_t sizeClass;
};
struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* gFree[kClasses] = {};
std::size_t gHeapAllocations = 0;

void* Allocate(std::size_t size) {
    const std::size_t c = (size + kGranule - 1) / kGranule;
    const bool pooled = kReuse && c > 0 && c < kClasses;
    if (pooled && gFree[c]) {
        FreeBlock* block = gFree[c];
        gFree[c] = block->next;
        return block;
    }
    ++gHeapAllocations;
    void* raw = std::malloc(sizeof(Header) + (pooled ? c * kGranule : size));
    if (!raw) return nullptr;  // as Bullet's own allocator would
    auto* header = static_cast<Header*>(raw);
    header->sizeClass = pooled ? c : 0;
    return header + 1;
}

void Free(void* p) {
    if (!p) return;
    Header* header = static_cast<Header*>(p) - 1;
    const std::size_t c = header->sizeClass;
    if (c == 0) {
        std::free(header);
        return;
    }
    auto* block = static_cast<FreeBlock*>(p);
    block->next = gFree[c];
    gFree[c] = block;
}

bool gInstalled = false;

}  // namespace

// At start-up, before anything of ours makes a Bullet object: a block must be freed by the
// allocator that made it.
[[maybe_unused]] const bool gInstalledAtStart = (BulletHeap::Install(), true);

void BulletHeap::Install() {
    if (gInstalled) return;
    gInstalled = true;
    btAlignedAllocSetCustom(&Allocate, &Free);
}

std::size_t BulletHeap::HeapAllocations() {
    return gHeapAllocations;
}

}  // namespace engine
