/*
 * Checks PNG writing with a round trip through a decoder and with input that must be refused. Both
 * tests put the process id in their temporary file name, so parallel runs don't share a file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <stb_image.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

TEST(ScreenshotTest, PngKeepsPixelsAndRowOrder) {
    CapturedImage image{3, 2, {}};
    // Red climbs 0, 40, up to 200 and blue falls from 255 to 250, so no two pixels match and
    // swapped rows, columns or channels would show.
    for (int i = 0; i < 3 * 2; ++i)
        image.rgba.insert(image.rgba.end(),
                          {static_cast<std::uint8_t>(40 * i), 7, static_cast<std::uint8_t>(255 - i), 255});
    const auto path =
        std::filesystem::temp_directory_path() / ("kiln_png_" + std::to_string(getpid()) + ".png");
    LogCapture log;
    ASSERT_TRUE(WritePng(path.string(), image));
    int w = 0, h = 0, n = 0;
    // Asking for four channels makes the decoded bytes line up with the RGBA source.
    stbi_uc* back = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), back));  // first row is the top row
    stbi_image_free(back);
    std::filesystem::remove(path);
}

TEST(ScreenshotTest, NothingToWriteIsAnErrorNotAFile) {
    LogCapture log;
    const auto path =
        std::filesystem::temp_directory_path() / ("kiln_none_" + std::to_string(getpid()) + ".png");
    // A 4 by 4 RGBA image needs 64 bytes, and this one has 10.
    EXPECT_FALSE(WritePng(path.string(), CapturedImage{4, 4, std::vector<std::uint8_t>(10)}));
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", CapturedImage{1, 1, {1, 2, 3, 4}}));
    NullRenderer headless;
    EXPECT_FALSE(WriteScreenshot(headless, path.string()));
    EXPECT_FALSE(WriteScreenshot(headless, path.string()));
    EXPECT_FALSE(std::filesystem::exists(path));
    // One error for each refused WritePng call; the two headless screenshots add none.
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_EQ(log.Count(LogType::Warning), 1);  // said once per renderer
}

}  // namespace
}  // namespace engine
