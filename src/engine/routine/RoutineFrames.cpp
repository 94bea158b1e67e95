// Coroutine frames of routines, kept for reuse by size. Routines run on the main thread; the lists
// are per thread all the same, so a stray routine elsewhere stays correct. Under AddressSanitizer
// frames go straight to the heap, so a use after the end of a routine is still caught.
#include <new>

#include "engine/routine/Routine.h"

#if defined(__SANITIZE_ADDRESS__)
#define KILN_ROUTINE_FRAMES_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KILN_ROUTINE_FRAMES_POOLED 0
#endif
#endif
#ifndef KILN_ROUTINE_FRAMES_POOLED
#define KILN_ROUTINE_FRAMES_POOLED 1
#endif

namespace engine {

namespace {
constexpr std::size_t kGrain = 64;    // bytes per size class
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones are rare

struct FreeFrame {
    FreeFrame* next;
};

// Trivially destructible on purpose: frames still cached at thread exit are left to the system,
// and a routine destroyed during static teardown finds the lists intact.
thread_local FreeFrame* tFree[kClasses] = {};

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!KILN_ROUTINE_FRAMES_POOLED || c >= kClasses) return ::operator new(size);
    if (FreeFrame* frame = tFree[c]) {
        tFree[c] = frame->next;
        return frame;
    }
    return ::operator new((c + 1) * kGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (!KILN_ROUTINE_FRAMES_POOLED || c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = tFree[c];
    tFree[c] = free;
}

}  // namespace engine
