#pragma once

#include <cstddef>

namespace kiln_bench {

/// Heap allocations made through operator new since the program started. The benchmarks read
/// the difference across their timed loop to show that a steady-state frame allocates nothing.
std::size_t AllocationCount();
/// Allocations Bullet made through its own allocator (which bypasses operator new) since start.
std::size_t BulletAllocationCount();

}  // namespace kiln_bench
