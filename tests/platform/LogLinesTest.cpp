#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/LogLines.h"

namespace Brisk {
namespace {

// Line i of a run: its number, padded to a length that varies and now and then exceeds a block.
std::string LineText(std::size_t i) {
    const std::size_t length = i % 97 == 0 ? LogLines::kBlockSize + 10 : 20 + (i * 37) % 300;
    std::string text = "line " + std::to_string(i) + " ";
    text.resize(length, static_cast<char>('a' + i % 26));
    return text;
}

// Whatever the lines' sizes and however many block changes they span, the log holds the last
// `capacity` lines, oldest first, each exactly as written.
TEST(LogLines, KeepsTheLastLinesIntactAcrossBlocks) {
    struct Case {
        std::size_t capacity, written;
    };
    for (const Case c : {Case{10, 5}, Case{10, 10}, Case{50, 2000}, Case{1000, 1500}}) {
        LogLines log(c.capacity);
        for (std::size_t i = 0; i < c.written; ++i)
            log.push_back(LineText(i));
        const std::size_t kept = std::min(c.capacity, c.written);
        ASSERT_EQ(log.size(), kept) << c.capacity << "/" << c.written;
        const std::size_t first = c.written - kept;
        for (std::size_t i = 0; i < kept; ++i)
            ASSERT_EQ(log[i], LineText(first + i)) << c.capacity << "/" << c.written << " line " << i;
        EXPECT_EQ(log.back(), LineText(c.written - 1));
    }
}

TEST(LogLines, JoinsThePiecesOfALineAndStartsAgainWhenCleared) {
    LogLines log(3);
    log.Append({"[", "12:00:00", "]:", "ready", "\n", ""});
    EXPECT_EQ(log.front(), "[12:00:00]:ready\n");
    log.clear();
    EXPECT_TRUE(log.empty());
    for (const char* text : {"one", "two", "three", "four"})
        log.push_back(text);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.front(), "two");
    EXPECT_EQ(log.back(), "four");
}

}  // namespace
}  // namespace Brisk
