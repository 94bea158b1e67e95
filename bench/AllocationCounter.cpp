#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/physics/BulletHeap.h"

namespace {
std::atomic<std::size_t> gAllocations{0};

void* CountedAlloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace kiln_bench {
std::size_t AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}
std::size_t BulletAllocationCount() {
    return engine::BulletHeap::HeapAllocations();
}
}  // namespace kiln_bench

// One replacement for the whole benchmark program. Out of line so the compiler does not pair a
// visible malloc with a free it cannot see through; GCC takes the free() inside a replaced
// operator delete for a mismatch with new, which it is not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
[[gnu::noinline]] void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
