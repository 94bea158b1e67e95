/*
 * Checks text from markup to drawn quads: breaking lines, turning colour tags into spans, placing
 * glyphs in a box and building again after an atlas change. The line and layout tests run on a
 * fake measure with round advances, so expected positions can be worked out by hand; two tests use
 * the real fonts and are skipped without them. Layout reads one shared current measure, which the
 * fixture points at its own fake and clears afterwards. Draw list checks rely on four vertices per
 * visible glyph, in text order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLines.h"
#include "engine/ui/TextMeasure.h"

namespace engine::test {
namespace {

// Latin characters advance half the pixel size, CJK a whole one; every non-space character is a
// box from the baseline -0.2 size to 0.8 size.
class FakeMeasure : public TextMeasure {
public:
    // Width and Glyphs both step by this, so measured widths and drawn positions agree. At size
    // 10, "a" advances 5 and "你" advances 10.
    static float Advance(char32_t c, float size) { return IsCjk(c) ? size : 0.5f * size; }
    float Width(std::string_view s, float size) override {
        float w = 0.f;
        // NextCodepoint moves i past the character it reads, which is why the loop has no
        // increment of its own.
        for (std::size_t i = 0; i < s.size();)
            w += Advance(NextCodepoint(s, i), size);
        return w;
    }
    float LineHeight(float size) override { return 1.2f * size; }
    float Ascent(float size) override { return 0.8f * size; }
    void Glyphs(std::string_view s, float size, std::vector<GlyphQuad>& out) override {
        float x = 0.f;
        for (std::size_t i = 0; i < s.size();) {
            const char32_t c = NextCodepoint(s, i);
            // A space adds no quad but still moves x, so vertex counts cover visible characters
            // only.
            if (c != U' ')
                out.push_back({{x, -0.2f * size}, {x + Advance(c, size), 0.8f * size}, {0, 0}, {1, 1}});
            x += Advance(c, size);
        }
    }
    const TextureImage* Atlas() override { return &atlas; }
    TextureImage atlas;
};

// Breaks at size 10 and returns the text of each line. TextLine holds byte offsets with end
// exclusive, so the break space, which is in neither range, disappears from the result.
std::vector<std::string> Lines(std::string_view text, float maxWidth) {
    FakeMeasure measure;
    std::vector<TextLine> lines;
    BreakLines(text, 10.f, maxWidth, measure, lines);
    std::vector<std::string> out;
    for (const TextLine& l : lines)
        out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

TEST(TextLinesTest, BreaksAtSpacesBetweenCjkCharactersAndNewlines) {
    struct Case {
        const char* text;
        float width;  // pixels at size 10: Latin 5 each, CJK 10 each
        std::vector<std::string> lines;
    };
    // Width 0 turns wrapping off. "a b" is 15 wide and fits in 16, while adding " c" would make
    // 25. "金币x2" is 10 + 10 + 5 + 5 = 30 and fits in exactly 30, so a line may be as wide as the
    // limit. A closing comma may push its line past the limit, and empty text still gives one
    // empty line.
    const Case cases[] = {
        {"hello world", 0.f, {"hello world"}},
        {"hello world", 40.f, {"hello", "world"}},
        {"a b c d", 16.f, {"a b", "c d"}},
        {"abcdefghij", 25.f, {"abcde", "fghij"}},  // a word wider than the line is cut
        {"你好世界和平", 35.f, {"你好世", "界和平"}},
        {"你好，世界", 20.f, {"你好，", "世界"}},  // closing punctuation stays with the line before
        {"金币x2你好", 30.f, {"金币x2", "你好"}},
        {"one\ntwo", 0.f, {"one", "two"}},
        {"", 0.f, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(RichTextTest, ColourTagsBecomeSpansAndOtherMarkupIsDropped) {
    std::string plain;
    std::vector<ColorSpan> spans;
    // Spans are offsets into the stripped text, end exclusive. Red covers "bc" at 1 to 3, the
    // nested tag covers "d" at 3, and closing it brings red back for "e" at 4, which makes a third
    // span. "a" and "f" lie outside the tags and get no span.
    ParseRichText("a<color=#FF0000>bc<color=#00FF0080>d</color>e</color>f", plain, spans);
    EXPECT_EQ(plain, "abcdef");
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].begin, 1u);
    EXPECT_EQ(spans[0].end, 3u);
    EXPECT_EQ(spans[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(spans[1].begin, 3u);
    EXPECT_NEAR(spans[1].color.a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(spans[2].begin, 4u);
    EXPECT_EQ(spans[2].color, glm::vec4(1, 0, 0, 1));

    // An unreadable colour value still counts as a tag and is removed, as is a closing tag with no
    // opener. A "<" that starts no tag stays in the text.
    const std::pair<const char*, const char*> stripped[] = {
        {"<b>bold</b> <size=30>big</size>", "bold big"},
        {"3 <4 and a<b", "3 <4 and a<b"},  // not tags
        {"<color=nonsense>x</color>y", "xy"},
        {"</color>stray", "stray"},
    };
    for (const auto& [source, expected] : stripped) {
        // plain and spans are reused from pass to pass, so the parser has to replace the old text
        // rather than append to it.
        ParseRichText(source, plain, spans);
        EXPECT_EQ(plain, expected) << source;
    }
}

class TextLayoutTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Set before any text is made, so that layout uses the fake advances.
        TextMeasure::SetCurrent(&measure);
        canvas = MakePixelCanvas();
    }
    void TearDown() override {
        // measure is a member of this fixture, so the shared pointer must not outlive it.
        TextMeasure::SetCurrent(nullptr);
        UiFixture::TearDown();
    }
    // Makes a size 10 label whose box is given by its bottom-left corner and size. The canvas
    // scale is 1 unless a test changes it, so these units are pixels.
    Text* MakeText(const std::string& s, Vec2 min, Vec2 size) {
        Text* text = MakeRect("Label", canvas, min, size)->gameObject().AddComponent<Text>();
        text->fontSize = 10.f;
        text->SetText(s);
        return text;
    }
    FakeMeasure measure;
    Canvas* canvas = nullptr;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheLinesInTheBox) {
    struct Case {
        TextAnchor anchor;
        Vec2 firstGlyphMin;  // pixels: "abcd" is 20 wide, a line is 12 high with its baseline 8 below the top
    };
    // y is the bottom of the glyph box, 2 below the baseline. UpperLeft: top 250, baseline 242,
    // bottom 240. MiddleCenter: the line's top is 6 above the middle at 225, so 231, then 223 and
    // 221; x is 100 + (100 - 20) / 2 = 140. LowerRight: the line's top is 212, giving 202, and x
    // is 200 - 20 = 180.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {100, 200 + 50 - 8 - 2}},
        {TextAnchor::MiddleCenter, {100 + 40, 200 + 25 + 6 - 8 - 2}},
        {TextAnchor::LowerRight, {100 + 80, 200 + 12 - 8 - 2}},
    };
    Text* text = MakeText("abcd", {100, 200}, {100, 50});
    for (const Case& c : cases) {
        // The same text is realigned between builds, so a changed alignment has to show in the
        // next draw list.
        text->alignment = c.anchor;
        const UiDrawList& list = UiSystem::Instance().BuildDrawList();
        ASSERT_EQ(list.vertices.size(), 16u);
        EXPECT_NEAR(list.vertices[0].position.x, c.firstGlyphMin.x, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(list.vertices[0].position.y, c.firstGlyphMin.y, 1e-3f) << static_cast<int>(c.anchor);
        // Glyphs sharing one atlas texture are drawn by a single command.
        ASSERT_EQ(list.commands.size(), 1u);
        EXPECT_EQ(list.commands[0].texture, &measure.atlas);
    }
}

TEST_F(TextLayoutTest, WrapsAtTheBoxWidthAndReportsPreferredSize) {
    // "hello world" is 55 wide and the box 50, so each word takes its own line: 3 x 12 = 36 high.
    // The preferred width ignores wrapping: 17 characters x 5 = 85.
    Text* text = MakeText("hello world again", {0, 0}, {50, 100});
    UiSystem::Instance().Layout();
    EXPECT_EQ(text->lineCount(), 3);
    EXPECT_NEAR(text->preferredHeight(), 36.f, 1e-3f);
    EXPECT_NEAR(text->preferredWidth(), 85.f, 1e-3f);
    text->wrap = false;
    // No Layout call comes between the change and this read, so lineCount has to follow the wrap
    // flag by itself.
    EXPECT_EQ(text->lineCount(), 1);
    // The caret before "world" on the wrapped second line.
    text->wrap = true;
    // Index 6 is the "w", after the five letters of "hello" and the space.
    const Vec2 caret = text->CaretLocalPosition(6);
    EXPECT_NEAR(caret.x, 0.f, 1e-3f);           // left edge of the box (pivot at its bottom-left)
    EXPECT_NEAR(caret.y, 100.f - 24.f, 1e-3f);  // bottom of the second line box
}

TEST_F(TextLayoutTest, ColourTagsTintTheirGlyphsAndFollowTheTextAlpha) {
    Text* text = MakeText("a<color=#00FF00>b</color>c", {0, 0}, {100, 20});
    // The tag's colour replaces the text's red, green and blue, but its alpha is multiplied by the
    // text's: 1 x 0.5 = 0.5.
    text->color = {1, 1, 1, 0.5f};
    const UiDrawList& list = UiSystem::Instance().BuildDrawList();
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_EQ(list.vertices[4].color, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(list.vertices[8].color, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_NEAR(list.vertices[8].position.x, 10.f, 1e-3f);  // laid out as if the tags were not there
}

TEST_F(TextLayoutTest, GlyphsAreLaidOutAtTheOnScreenPixelSize) {
    canvas->gameObject().GetComponent<CanvasScaler>()->scaleFactor = 2.f;
    MakeText("ab", {10, 10}, {100, 20});
    const UiDrawList& list = UiSystem::Instance().BuildDrawList();
    ASSERT_EQ(list.vertices.size(), 8u);
    // Size 10 at scale 2 is 20 pixels: "a" is 10 pixels wide.
    EXPECT_NEAR(list.vertices[1].position.x - list.vertices[0].position.x, 10.f, 1e-3f);
    // The box's left edge is scaled too: 10 units x 2 = 20 pixels.
    EXPECT_NEAR(list.vertices[0].position.x, 20.f, 1e-3f);
}

TEST(FontTextTest, ChineseTextHasWidthWithTheRealFonts) {
    FontLibrary& fonts = FontLibrary::Instance();
    if (!fonts.HasFonts()) GTEST_SKIP() << "no font files in this build";
    TextMeasure& measure = TextMeasure::Current();
    const float cjk = measure.Width("金币", 32.f);
    EXPECT_GT(cjk, 32.f);
    // Twice the text should be about twice as wide; 1.9 leaves some room for rounding in a real
    // font.
    EXPECT_GT(measure.Width("金币金币", 32.f), 1.9f * cjk);
    std::vector<GlyphQuad> glyphs;
    measure.Glyphs("金币", 32.f, glyphs);
    EXPECT_EQ(glyphs.size(), 2u);
}

// An atlas that grows when it meets a character it has not packed, which moves every glyph:
// a quad's u tells the atlas version it was made for.
class GrowingAtlas : public FakeMeasure {
public:
    // Packs the new characters first, then stamps the resulting version on the quads. It compares
    // single bytes, which is enough for the ASCII text used with it.
    void Glyphs(std::string_view s, float size, std::vector<GlyphQuad>& out) override {
        for (char c : s)
            if (packed.find(c) == std::string::npos) packed.push_back(c), ++version;
        // out may already hold quads from earlier calls, and those must keep the version they were
        // made with.
        const std::size_t first = out.size();
        FakeMeasure::Glyphs(s, size, out);
        for (std::size_t i = first; i < out.size(); ++i)
            out[i].uv0 = out[i].uv1 = {0.1f * static_cast<float>(version), 0.f};
    }
    std::uint64_t AtlasVersion() override { return version; }
    std::string packed;
    std::uint64_t version = 0;
};

// "ab" raises the version to 2 and "cd" to 4. Without a second build the first label would keep u
// = 0.2; building it again packs nothing new, so the version stays 4 and all 16 vertices read 0.4.
TEST_F(TextLayoutTest, TextsBuiltBeforeTheAtlasGrewAreBuiltAgain) {
    GrowingAtlas atlas;
    TextMeasure::SetCurrent(&atlas);
    MakeText("ab", {0, 0}, {100, 20});
    MakeText("cd", {0, 50}, {100, 20});  // grows the atlas after "ab" was laid out
    const UiDrawList& list = UiSystem::Instance().BuildDrawList();
    ASSERT_EQ(list.vertices.size(), 16u);
    for (const UiVertex& v : list.vertices)
        EXPECT_FLOAT_EQ(v.uv.x, 0.4f);
    // The local atlas is destroyed when this body ends, before TearDown runs, so the fixture's
    // measure is put back here.
    TextMeasure::SetCurrent(&measure);
}

using RealFontTextTest = UiFixture;

TEST_F(RealFontTextTest, ChineseLabelWrapsInsideItsBox) {
    if (!FontLibrary::Instance().HasFonts()) GTEST_SKIP() << "no font files in this build";
    Canvas* canvas = MakePixelCanvas();
    // The box spans x from 100 to 220. Eight characters at size 32 need roughly 256 pixels, so the
    // label has to wrap.
    auto* label = MakeRect("Label", canvas, {100, 100}, {120, 200})->gameObject().AddComponent<Text>();
    label->fontSize = 32.f;
    label->alignment = TextAnchor::UpperCenter;
    label->SetText("离线收益<color=#FFD700>金币</color>翻倍");
    const UiDrawList& list = UiSystem::Instance().BuildDrawList();
    EXPECT_GE(label->lineCount(), 2);
    EXPECT_EQ(list.vertices.size(), 4u * 8u);  // eight characters, all drawn
    ASSERT_FALSE(list.commands.empty());
    EXPECT_EQ(list.commands[0].texture, &FontLibrary::Instance().Atlas());
    for (const UiVertex& v : list.vertices) {
        // One pixel of slack on each side allows for glyph shapes that reach slightly past their
        // advance.
        EXPECT_GE(v.position.x, 100.f - 1.f);
        EXPECT_LE(v.position.x, 220.f + 1.f);
        EXPECT_GE(v.uv.x, 0.f);
        EXPECT_LE(v.uv.y, 1.f);
    }
    EXPECT_EQ(list.vertices[4 * 4].color, glm::vec4(1.f, 215.f / 255.f, 0.f, 1.f));  // the fifth character
}

}  // namespace
}  // namespace engine::test
