#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace Brisk {

/// The captured log: its lines in a few large blocks of text instead of a string each, so that
/// keeping a line allocates only when a block fills (about once per kBlockSize of text) and never
/// once the log is full. At most `capacity` lines are kept; the oldest go first.
class LogLines {
public:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    explicit LogLines(std::size_t capacity) : mCapacity(capacity) {}

    /// Appends one line made of `pieces` in order.
    void Append(std::initializer_list<std::string_view> pieces);
    void push_back(std::string_view line) { Append({line}); }
    void clear();

    std::size_t size() const { return mCount; }
    bool empty() const { return mCount == 0; }
    /// Oldest first. A line stays valid until it is dropped.
    std::string_view operator[](std::size_t i) const;
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[mCount - 1]; }

private:
    struct Block {
        std::unique_ptr<char[]> text;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t lines = 0;  // kept lines written in it
    };
    struct Line {
        const char* text;
        std::size_t size;
    };

    char* Reserve(std::size_t size);
    void DropOldest();
    void GrowRing();

    std::size_t mCapacity;
    std::vector<Block> mBlocks;  // oldest first; the last one is written
    std::vector<Block> mSpare;   // emptied blocks, written again before any new one
    std::vector<Line> mRing;     // the lines, mHead the oldest
    std::size_t mHead = 0;
    std::size_t mCount = 0;
};

}  // namespace Brisk
