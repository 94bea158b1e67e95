/*
 * Writes generated RGBA pictures as PNG files in the temporary directory and reads them back with
 * stb_image to compare every byte. The writer pulls its pixels through a row source, so FromMemory
 * wraps a vector as one, and the failure test wraps that again to refuse later rows. The process
 * id in the file names keeps test processes running side by side apart.
 */
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <vector>

#include <stb_image.h>

namespace engine {
namespace {

// Smooth gradients pick the predicting filters, noise defeats them; a tall noisy picture spans
// many compressed chunks.
std::vector<std::uint8_t> Picture(int width, int height, bool noisy) {
    // A fixed seed gives the same noise on every run. Gradient values wrap at 256: x = 100, y = 0,
    // c = 2 gives 300 + 100 = 400, stored as 144.
    std::mt19937 random(7);
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                rgba.push_back(noisy ? static_cast<std::uint8_t>(random())
                                     : static_cast<std::uint8_t>(x * (c + 1) + y * 3 + c * 50));
    return rgba;
}

PngRowSource FromMemory(const std::vector<std::uint8_t>& rgba, int width) {
    // The vector is captured by reference and must outlive the source. A buffer that is not
    // exactly `count` rows long is refused instead of partly filled.
    return [&rgba, width](int top, int count, std::span<std::uint8_t> out) {
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        if (out.size() != row * static_cast<std::size_t>(count)) return false;
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                    out.size(), out.begin());
        return true;
    };
}

TEST(PngWriterTest, ReadsBackPixelForPixel) {
    struct Case {
        int width, height;
        bool noisy;
    };
    const Case cases[] = {{1, 1, false}, {3, 2, true}, {257, 3, false}, {640, 360, false}, {300, 400, true}};
    const auto path =
        std::filesystem::temp_directory_path() / ("kiln_pngw_" + std::to_string(getpid()) + ".png");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.noisy ? " noisy" : ""));
        const std::vector<std::uint8_t> rgba = Picture(c.width, c.height, c.noisy);
        ASSERT_TRUE(WriteRgbaPng(path.string(), c.width, c.height, FromMemory(rgba, c.width)));
        int w = 0, h = 0, n = 0;
        // The 4 asks for four channels in memory, while n reports how many the file holds, so n ==
        // 4 below proves that alpha was stored.
        stbi_uc* back = stbi_load(path.string().c_str(), &w, &h, &n, 4);
        ASSERT_NE(back, nullptr) << stbi_failure_reason();
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(n, 4);
        EXPECT_TRUE(std::equal(rgba.begin(), rgba.end(), back));
        stbi_image_free(back);
    }
    std::filesystem::remove(path);
}

// A source that fails part-way (a lost context, say) must not leave half a file behind.
TEST(PngWriterTest, AFailingSourceOrFileLeavesNoFile) {
    const auto path =
        std::filesystem::temp_directory_path() / ("kiln_pngw_bad_" + std::to_string(getpid()) + ".png");
    const std::vector<std::uint8_t> rgba = Picture(8, 100, true);
    int asked = 0;
    const PngRowSource failsLate = [&](int top, int count, std::span<std::uint8_t> out) {
        ++asked;
        return top < 64 && FromMemory(rgba, 8)(top, count, out);
    };
    // 100 rows make strips of 32, 32, 32 and 4; the writer must give up at the refused third and
    // never ask for the fourth.
    EXPECT_FALSE(WriteRgbaPng(path.string(), 8, 100, failsLate));
    EXPECT_EQ(asked, 3);  // strips of 32 rows: the third starts at row 64
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(WriteRgbaPng(path.string(), 0, 2, FromMemory(rgba, 8)));
    EXPECT_FALSE(WriteRgbaPng("/nonexistent-dir/x.png", 8, 100, FromMemory(rgba, 8)));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace engine
