#pragma once

#include <cstddef>

namespace kiln_bench {

/// Heap allocations made through operator new since the program started. The benchmarks read
/// the difference across their timed loop to show that a steady-state frame allocates nothing.
std::size_t AllocationCount();
/// Heap allocations made for Bullet since start (its allocator bypasses operator new; blocks the
/// engine's Bullet heap hands out again are not heap allocations).
std::size_t BulletAllocationCount();

}  // namespace kiln_bench
