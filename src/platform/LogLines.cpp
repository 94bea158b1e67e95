/*
 * Stores log lines as slices of large text blocks, indexed by a ring whose head is the oldest
 * line. Append drops the oldest line when the log is full, copies the pieces into room from
 * Reserve and records the slice. Dropping first lets a block emptied that way go to the spares and
 * be reused by the same call. Block text lives on the heap, so moving a Block leaves its slices
 * valid.
 */
#include "platform/LogLines.h"

#include <algorithm>
#include <cstring>

namespace Brisk {

void LogLines::Append(std::initializer_list<std::string_view> pieces) {
    if (mCapacity == 0) return;
    if (mCount == mCapacity) DropOldest();
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    char* at = Reserve(size);
    const Line line{at, size};
    for (std::string_view piece : pieces) {
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    }
    // Also true on the first append, when both are 0, so the modulo below never divides by zero.
    if (mCount == mRing.size()) GrowRing();
    mRing[(mHead + mCount) % mRing.size()] = line;
    ++mCount;
    ++mBlocks.back().lines;
}

// Room at the end of the last block, or the next block: a spare one if it is large enough.
char* LogLines::Reserve(std::size_t size) {
    if (mBlocks.empty() || mBlocks.back().capacity - mBlocks.back().used < size) {
        if (!mSpare.empty() && mSpare.back().capacity >= size) {
            mBlocks.push_back(std::move(mSpare.back()));
            mSpare.pop_back();
        } else {
            Block block;
            block.capacity = std::max(kBlockSize, size);
            block.text = std::make_unique<char[]>(block.capacity);
            mBlocks.push_back(std::move(block));
        }
    }
    Block& block = mBlocks.back();
    char* at = block.text.get() + block.used;
    block.used += size;
    return at;
}

// The oldest line sits in the oldest block; a block left without lines is kept for writing again.
void LogLines::DropOldest() {
    mHead = (mHead + 1) % mRing.size();
    --mCount;
    --mBlocks.front().lines;
    while (mBlocks.size() > 1 && mBlocks.front().lines == 0) {
        mBlocks.front().used = 0;
        mSpare.push_back(std::move(mBlocks.front()));
        mBlocks.erase(mBlocks.begin());
    }
}

void LogLines::GrowRing() {
    // With a capacity of 100 the ring goes from 0 to 64 to 100 slots.
    const std::size_t grown = std::min(mCapacity, std::max<std::size_t>(64, mRing.size() * 2));
    std::vector<Line> ring(grown);
    for (std::size_t i = 0; i < mCount; ++i)
        ring[i] = mRing[(mHead + i) % mRing.size()];
    mRing.swap(ring);
    mHead = 0;
}

void LogLines::clear() {
    while (mCount > 0)
        DropOldest();
    // DropOldest never retires the last block, so its space is reclaimed here.
    if (!mBlocks.empty()) mBlocks.back().used = 0;
}

std::string_view LogLines::operator[](std::size_t i) const {
    const Line& line = mRing[(mHead + i) % mRing.size()];
    return {line.text, line.size};
}

}  // namespace Brisk
