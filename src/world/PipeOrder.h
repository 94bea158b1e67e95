#pragma once

#include <cstdint>
#include <vector>

namespace Kiln {

/// Orders the balls queued in the pipe: lower first, and at one height the higher id first. A
/// radix sort on one 64-bit key per ball, as the queue is sorted again every frame and thousands
/// may wait in it; the result is the same as a comparison sort by that rule.
class PipeOrder {
public:
    /// The key of a ball at `height` with hero id `id` (a whole number, at least 0).
    static std::uint64_t Key(float height, float id);
    /// Fills `order` with the indices 0..keys.size()-1 sorted by key. Kept buffers: a steady
    /// queue allocates nothing.
    void Sort(const std::vector<std::uint64_t>& keys, std::vector<std::uint32_t>& order);

private:
    std::vector<std::uint32_t> mScratch;
};

}  // namespace Kiln
