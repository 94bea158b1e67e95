#include "world/PipeOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace Kiln {

namespace {
constexpr int kDigitBits = 8;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
constexpr int kPasses = 64 / kDigitBits;
constexpr std::size_t kComparisonSortMax = 256;
}  // namespace

std::uint64_t PipeOrder::Key(float height, float id) {
    // -0 and +0 are one height; the float's bits, sign flipped (or all bits for a negative one),
    // then rise with the value.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(height + 0.f);
    const std::uint32_t rising = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    const std::uint32_t idFalling = ~static_cast<std::uint32_t>(id);
    return (std::uint64_t{rising} << 32) | idFalling;
}

void PipeOrder::Sort(const std::vector<std::uint64_t>& keys, std::vector<std::uint32_t>& order) {
    order.resize(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    // A short queue (the table's boards) sorts faster by comparison than by eight passes.
    if (keys.size() <= kComparisonSortMax) {
        std::sort(order.begin(), order.end(),
                  [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
        return;
    }
    mScratch.resize(keys.size());
    for (int pass = 0; pass < kPasses; ++pass) {
        const int shift = pass * kDigitBits;
        std::array<std::uint32_t, kBuckets> start{};
        for (std::uint64_t key : keys)
            ++start[(key >> shift) & (kBuckets - 1)];
        // A digit every key shares moves nothing: the high bits of heights and ids mostly do.
        if (start[(keys[0] >> shift) & (kBuckets - 1)] == keys.size()) continue;
        std::exclusive_scan(start.begin(), start.end(), start.begin(), 0u);
        for (std::uint32_t index : order)
            mScratch[start[(keys[index] >> shift) & (kBuckets - 1)]++] = index;
        order.swap(mScratch);
    }
}

}  // namespace Kiln
