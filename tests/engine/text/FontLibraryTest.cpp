/*
 * Exercises font fallback, text measuring, layout, wrapping and the glyph atlas with real font
 * files: a Latin face first and a CJK face behind it. MeasureWidth serves as the yardstick for the
 * line widths that Layout returns. Layout is also what rasterises glyphs into the atlas, so the
 * atlas tests compare the glyph count, version or reset count around a call to see what it did. A
 * second fixture uses an atlas so small that a few ideographs make it grow and then clear itself.
 * The last tests give the library no font, or a file that is not one.
 */
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace {

using engine::FontLibrary;
using engine::TextLayout;

const std::filesystem::path kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Highest glyph coverage inside a quad's atlas rectangle: a quad that points at empty atlas
/// space (stale uvs after a grow or re-pack) shows as 0.
int MaxCoverage(const engine::TextureImage& atlas, const engine::GlyphQuad& quad) {
    // The uvs are fractions of the current atlas size, so quad and atlas must come from the same
    // moment. After a grow from 64 to 128, an old uv of 0.5 would land on texel 64 instead of 32.
    const int x0 = static_cast<int>(quad.uv0.x * atlas.width),
              x1 = static_cast<int>(quad.uv1.x * atlas.width);
    const int y0 = static_cast<int>(quad.uv0.y * atlas.height),
              y1 = static_cast<int>(quad.uv1.y * atlas.height);
    int best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            best = std::max<int>(best, atlas.rgba[static_cast<std::size_t>(y) * atlas.width + x]);
    return best;
}

class FontLibraryTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a machine without the fonts
    // gives this one message instead of a string of width mismatches.
    void SetUp() override { ASSERT_TRUE(mFonts.HasFonts()) << "fonts missing: run scripts/deps"; }
    // Declared before mFonts so that it is already in place while the library's constructor opens
    // the files.
    engine::LogCapture mLog;
    FontLibrary mFonts{{kLatin, kCjk}};
};

TEST_F(FontLibraryTest, LatinFromTheFirstFaceCjkFromTheFallback) {
    EXPECT_EQ(mFonts.FaceCount(), 2);
    EXPECT_EQ(mFonts.FaceFor(U'A'), 0);
    EXPECT_EQ(mFonts.FaceFor(U'\u4E2D'), 1);       // DejaVu has no ideographs
    EXPECT_EQ(mFonts.FaceFor(U'\U000F0000'), -1);  // private use: nobody draws it
    const float cjk = mFonts.MeasureWidth("金币不足", 32.f);
    const float latin = mFonts.MeasureWidth("Gold", 32.f);
    EXPECT_GT(latin, 0.f);
    EXPECT_GT(cjk, latin);
    // Four ideographs at 32 px make 128 px, with 4 px of slack for the face's own advances.
    EXPECT_NEAR(cjk, 4 * 32.f, 4.f);  // ideographs are one em wide
}

TEST_F(FontLibraryTest, WithoutTheFallbackMissingGlyphsDrawTheReplacement) {
    FontLibrary latinOnly({kLatin});
    // These three bytes are U+FFFD in UTF-8, so this is the width of the replacement glyph itself,
    // the reference for the checks below.
    const float replacement = latinOnly.MeasureWidth("\xEF\xBF\xBD", 32.f);
    EXPECT_GT(replacement, 0.f);
    EXPECT_FLOAT_EQ(latinOnly.MeasureWidth("中", 32.f), replacement);
    EXPECT_FLOAT_EQ(latinOnly.MeasureWidth("\xFF", 32.f), replacement);  // broken byte
    EXPECT_EQ(latinOnly.Layout("中", 32.f).glyphs.size(), 1u);
}

TEST_F(FontLibraryTest, KerningTightensPairs) {
    const float pair = mFonts.MeasureWidth("AV", 32.f);
    // The 1 px margin keeps a mere rounding difference from passing as kerning.
    EXPECT_LT(pair, mFonts.MeasureWidth("A", 32.f) + mFonts.MeasureWidth("V", 32.f) - 1.f);
}

TEST_F(FontLibraryTest, QuadsFollowTheTextAndPointAtInkedAtlasCells) {
    const std::string text = "Hi 中文\nok";
    const TextLayout layout = mFonts.Layout(text, 24.f);
    ASSERT_EQ(layout.glyphs.size(), 6u);  // the space has no quad
    EXPECT_EQ(layout.lines, 2);
    // The first line holds H, i and the two ideographs as glyphs 0 to 3, so the second line starts
    // at glyph 4.
    EXPECT_EQ(layout.lineFirstGlyph, (std::vector<int>{0, 4}));
    // Offsets count bytes, not characters: the space at 2 and the newline at 9 take a byte but
    // give no quad, and each ideograph takes three bytes, hence 3, 6 and then 10.
    EXPECT_EQ(layout.glyphSourceBytes, (std::vector<int>{0, 1, 3, 6, 10, 11}));
    EXPECT_FLOAT_EQ(layout.height, 2 * layout.lineHeight);
    // The layout is as wide as its widest line, here the first.
    EXPECT_FLOAT_EQ(layout.width, mFonts.MeasureWidth("Hi 中文", 24.f));
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const auto& q = layout.glyphs[i];
        EXPECT_LT(q.p0.x, q.p1.x);
        EXPECT_LT(q.p0.y, q.p1.y);
        EXPECT_GT(MaxCoverage(mFonts.Atlas(), q), 128) << "glyph " << i;
        // Glyph 4 opens the second line and jumps back to the left, so it has no left neighbour to
        // compare with.
        if (i > 0 && i != 4) {
            EXPECT_GT(q.p0.x, layout.glyphs[i - 1].p0.x);
        }
    }
    // Y grows upwards here: the top of the second line's first glyph must lie under the bottom of
    // the first line's, give or take 4 px.
    EXPECT_LT(layout.glyphs[4].p1.y, layout.glyphs[0].p0.y + 4.f);  // second line is below
}

// One wrapping example. The limit is given as a text to measure, so the cases hold whatever the
// exact advances of the fonts are; an empty widthOf means no limit.
struct WrapCase {
    const char* name;
    const char* text;
    const char* widthOf;  // the wrap width is this text's width plus a little
    std::vector<std::string> lines;
};

// In the comma case three ideographs fit, but the comma would then open the second line, so the
// ideograph before it moves down too. In the case with a Latin word after ideographs, "Go" would
// fit, yet the word moves down whole. A word is split only when it is wider than a full line.
const WrapCase kWraps[] = {
    {"at the space", "Gold Not Enought", "Gold Not", {"Gold Not", "Enought"}},
    {"several spaces", "ab   ab", "ab", {"ab", "ab"}},
    {"between ideographs", "金币不足请稍后", "金币不", {"金币不", "足请稍", "后"}},
    {"latin word after ideographs", "金币 Gold", "金币 Go", {"金币", "Gold"}},
    {"no comma at a line start", "金币不，足", "金币不", {"金币", "不，足"}},
    {"word wider than the line", "Enought", "Eno", {"Eno", "ugh", "t"}},
    {"newlines kept", "a\n\nb", "", {"a", "", "b"}},
    {"no width, no wrap", "Gold Not Enought", "", {"Gold Not Enought"}},
};

TEST_F(FontLibraryTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    const float size = 24.f;
    for (const WrapCase& c : kWraps) {
        // The extra pixel keeps a line that fits exactly from wrapping through float rounding.
        const float maxWidth = *c.widthOf ? mFonts.MeasureWidth(c.widthOf, size) + 1.f : 0.f;
        const TextLayout layout = mFonts.Layout(c.text, size, maxWidth);
        // Fatal, because the loop below indexes lineWidths by the expected line count.
        ASSERT_EQ(layout.lines, static_cast<int>(c.lines.size())) << c.name;
        for (std::size_t l = 0; l < c.lines.size(); ++l) {
            // Comparing with the bare text of the line also shows that the spaces at a break are
            // not counted in its width.
            EXPECT_NEAR(layout.lineWidths[l], mFonts.MeasureWidth(c.lines[l], size), 0.01f)
                << c.name << " " << l;
            if (maxWidth > 0.f) {
                EXPECT_LE(layout.lineWidths[l], maxWidth) << c.name;
            }
        }
    }
}

TEST_F(FontLibraryTest, SizesShareRasterBucketsAndScaleTheirQuads) {
    // Sizes round up to a bucket: 25 goes to 32 and 33 to 40. Small sizes still get 12, and 300 is
    // held at 96.
    EXPECT_EQ(FontLibrary::RasterSize(10.f), 12);
    EXPECT_EQ(FontLibrary::RasterSize(24.f), 24);
    EXPECT_EQ(FontLibrary::RasterSize(25.f), 32);
    EXPECT_EQ(FontLibrary::RasterSize(33.f), 40);
    EXPECT_EQ(FontLibrary::RasterSize(300.f), 96);
    const TextLayout small = mFonts.Layout("Box", 21.f);
    // Taken after the first layout, when the three glyphs are already in the 24 px bucket, so that
    // any later change comes from the second one.
    const std::size_t glyphs = mFonts.CachedGlyphs();
    const std::uint64_t version = mFonts.Atlas().version;
    const TextLayout large = mFonts.Layout("Box", 22.f);  // same 24 px raster
    EXPECT_EQ(mFonts.CachedGlyphs(), glyphs);
    EXPECT_EQ(mFonts.Atlas().version, version);
    const auto height = [](const engine::GlyphQuad& q) { return q.p1.y - q.p0.y; };
    EXPECT_NEAR(height(large.glyphs[0]) / height(small.glyphs[0]), 22.f / 21.f, 1e-4f);
    EXPECT_EQ(large.glyphs[0].uv0, small.glyphs[0].uv0);
    mFonts.Layout("Box", 40.f);
    // 40 px is another bucket, so B, o and x are each rasterised again.
    EXPECT_EQ(mFonts.CachedGlyphs(), glyphs + 3);
    EXPECT_GT(mFonts.Atlas().version, version);
}

// A tiny atlas shows growth, version bumps and the re-pack when it is full.
class SmallAtlasTest : public ::testing::Test {
protected:
    static constexpr float kSize = 32.f;  // about 30 px glyphs: four fit in 64 px, sixteen in 128
    // Each of these characters is three bytes long in UTF-8, so number 2 sits at bytes 6 to 8.
    static std::string Ideograph(std::size_t i) { return kIdeographs.substr(3 * i, 3); }
    static std::unique_ptr<FontLibrary> Make() {
        // The atlas starts 64 px wide and may grow to 128.
        return std::make_unique<FontLibrary>(std::vector<std::filesystem::path>{kLatin, kCjk}, 64, 128);
    }
    static void ExpectInked(const FontLibrary& fonts, const TextLayout& layout, std::size_t glyphs) {
        ASSERT_EQ(layout.glyphs.size(), glyphs);
        for (const auto& q : layout.glyphs)
            EXPECT_GT(MaxCoverage(fonts.Atlas(), q), 128);
    }
    // All thirty are different, since a repeated one would already be cached and would not fill
    // the atlas. About sixteen fit at the largest size, so the tests reach a reset well before the
    // string runs out.
    static inline const std::string kIdeographs =
        "一二三四五六七八九十百千万亿金币不足请稍后再试设置语言加载中";
    engine::LogCapture mLog;
};

TEST_F(SmallAtlasTest, GrowsByDoublingAndBumpsTheVersionOnlyForNewGlyphs) {
    auto fonts = Make();
    fonts->Layout(Ideograph(0), kSize);
    EXPECT_EQ(fonts->Atlas().width, 64);
    std::vector<int> widths{64};
    // Adds one new ideograph per round and stops after the round that made the atlas reset.
    for (std::size_t i = 1; fonts->AtlasResets() == 0; ++i) {
        const std::uint64_t version = fonts->Atlas().version;
        ExpectInked(*fonts, fonts->Layout(Ideograph(i), kSize), 1);
        EXPECT_GT(fonts->Atlas().version, version);
        if (fonts->Atlas().width != widths.back()) widths.push_back(fonts->Atlas().width);
        // The same glyph twice in one text must come from the cache, even right after a grow or a
        // reset.
        const std::uint64_t settled = fonts->Atlas().version;
        fonts->Layout(Ideograph(i) + Ideograph(i), kSize);
        EXPECT_EQ(fonts->Atlas().version, settled);
    }
    EXPECT_EQ(widths, (std::vector<int>{64, 128}));
    EXPECT_EQ(fonts->Atlas().width, 128);  // full at the largest size: cleared, not grown
}

TEST_F(SmallAtlasTest, ARepackInTheMiddleOfATextKeepsItsEarlierGlyphs) {
    std::size_t firstOverflow = 0;
    for (auto probe = Make(); probe->AtlasResets() == 0; ++firstOverflow)
        probe->Layout(Ideograph(firstOverflow), kSize);
    // The loop also counted the round that caused the reset, so step back to the index of that
    // glyph.
    --firstOverflow;
    ASSERT_GE(firstOverflow, 3u);
    // Same glyphs in the same order, but the glyph that overflows is the third of one text.
    auto fonts = Make();
    // Stops two short of the overflow. If glyph 16 overflows, 0 to 13 are loaded here and the text
    // below is 14 to 19, with 16 in third place.
    for (std::size_t i = 0; i + 2 < firstOverflow; ++i)
        fonts->Layout(Ideograph(i), kSize);
    std::string text;
    for (std::size_t i = firstOverflow - 2; i < firstOverflow + 4; ++i)
        text += Ideograph(i);
    const TextLayout layout = fonts->Layout(text, kSize);
    EXPECT_EQ(fonts->AtlasResets(), 1);
    // The first two glyphs were placed before the reset, so their quads are right only if Layout
    // places them again afterwards.
    ExpectInked(*fonts, layout, 6);
}

struct NoFontCase {
    const char* name;
    std::vector<std::filesystem::path> files;
};

TEST(FontLibraryWithoutFonts, LaysOutEmptyAndLogsOnce) {
    const NoFontCase cases[] = {{"no paths", {}},
                                {"missing files", {"/nonexistent/a.ttf", "/nonexistent/b.ttc"}}};
    for (const NoFontCase& c : cases) {
        // A new capture for each case, made before the library, so the count covers construction
        // and every call below.
        engine::LogCapture log;
        FontLibrary fonts(c.files);
        EXPECT_FALSE(fonts.HasFonts()) << c.name;
        const TextLayout layout = fonts.Layout("Check Failed! 检查失败", 24.f, 100.f);
        EXPECT_TRUE(layout.glyphs.empty()) << c.name;
        EXPECT_EQ(layout.lines, 0) << c.name;
        EXPECT_EQ(fonts.MeasureWidth("abc", 24.f), 0.f) << c.name;
        EXPECT_EQ(fonts.FaceFor(U'a'), -1) << c.name;
        // One line in total, even with two missing files and several calls that find no font.
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
    }
}

TEST(FontLibraryWithoutFonts, AFileThatIsNotAFontIsSkipped) {
    engine::LogCapture log;
    // The bad file comes first, to show that loading goes on to the next path.
    FontLibrary fonts({KILN_ASSETS_DIR "/Refdata/Hero.txt", kLatin});
    EXPECT_EQ(fonts.FaceCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Hero.txt"));
}

}  // namespace
