/*
 * Checks how terms become text in the current language, first on a small inline table, then on the
 * table that ships with the game. A table is parsed into rows of cells, the current language picks
 * the cell, and a term without text comes back as itself. Localization is static, so the fixtures
 * reset it before and after each test. Log captures count the warnings and errors, since several
 * rules are about how often something is reported.
 */
#include "engine/i18n/Localization.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/i18n/TermTable.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace {

using engine::Localization;
using engine::LogType;

// Columns are split by tabs and the header names the languages; the minus before French keeps it
// out of the default list while it stays selectable. Half stops after its Chinese cell, and Tip
// has written-out escapes and a carriage return at its end, each for one test below.
constexpr std::string_view kTable =
    "# test terms\n"
    "Key\tChinese\tEnglish\t-French\n"
    "Settings\t设置\tSettings\tParamètres\n"
    "Half\t一半\n"
    "Tip\t第一行\\n第二行\tline\\tcell\r\n";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        ASSERT_TRUE(Localization::LoadTable(kTable));
        // Connected after the table is loaded, so mChanges counts only what a test does.
        mToken = Localization::OnLanguageChanged().Connect([this] { ++mChanges; });
    }
    void TearDown() override {
        // The handler captures this, so it has to go before the fixture does, and before Reset so
        // that the reset cannot be counted.
        Localization::OnLanguageChanged().Disconnect(mToken);
        Localization::Reset();
    }
    engine::LogCapture mLog;
    int mChanges = 0;
    engine::Signal<>::Token mToken = 0;
};

TEST_F(LocalizationTest, StartsInChineseAndSwitchesOnce) {
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
    EXPECT_EQ(Localization::Translate("Settings"), "设置");
    EXPECT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(Localization::Translate("Settings"), "Settings");
    EXPECT_TRUE(Localization::SetCurrentLanguage("English"));  // already: nobody is told
    EXPECT_EQ(mChanges, 1);
    // French is the second real change: Chinese to English counts 1, English again adds nothing,
    // French makes 2.
    EXPECT_TRUE(Localization::SetCurrentLanguage("French"));  // not offered, still usable
    EXPECT_EQ(Localization::Translate("Settings"), "Paramètres");
    EXPECT_EQ(mChanges, 2);
}

TEST_F(LocalizationTest, RefusesALanguageTheTableDoesNotHave) {
    // A refused language leaves the current one in place and tells no listener; only a warning
    // names it.
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
    EXPECT_EQ(mChanges, 0);
    EXPECT_TRUE(mLog.Contains(LogType::Warning, "Klingon"));
}

TEST_F(LocalizationTest, ListsLanguagesInTableOrderWithoutDisabledOnes) {
    EXPECT_EQ(Localization::GetAllLanguages(), (std::vector<std::string>{"Chinese", "English"}));
    // Passing false adds the disabled languages, listed without their minus.
    EXPECT_EQ(Localization::GetAllLanguages(false),
              (std::vector<std::string>{"Chinese", "English", "French"}));
}

TEST_F(LocalizationTest, MissingTermsShowTheTermAndAreLoggedOncePerTerm) {
    EXPECT_EQ(Localization::Translate("Nope"), "Nope");
    EXPECT_EQ(Localization::Translate("Nope"), "Nope");
    EXPECT_EQ(Localization::Translate("Half"), "一半");
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(Localization::Translate("Half"), "Half");  // row without an English cell
    EXPECT_EQ(Localization::Translate("Nope"), "Nope");
    // Nope is asked for three times in two languages and Half fails once in English, which makes
    // one warning per term. A language switch does not start the count again.
    EXPECT_EQ(mLog.Count(LogType::Warning), 2);
    EXPECT_TRUE(mLog.Contains("\"Half\""));
    EXPECT_FALSE(Localization::HasTerm("Nope"));
    // Half has a row, so it counts as a term even while its English cell is missing.
    EXPECT_TRUE(Localization::HasTerm("Half"));
}

TEST_F(LocalizationTest, CellsKeepEscapesAndLoseLineEnds) {
    // The table holds a backslash and a letter here; the translation holds a real line break, and
    // in English a real tab.
    EXPECT_EQ(Localization::Translate("Tip"), "第一行\n第二行");
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(Localization::Translate("Tip"), "line\tcell");
}

TEST_F(LocalizationTest, ABrokenTableKeepsThePreviousOne) {
    // Neither text offers a language: one has no header, the other only the key column. Both are
    // refused before the loaded table is touched.
    EXPECT_FALSE(Localization::LoadTable("# only a comment\n"));
    EXPECT_FALSE(Localization::LoadTable("Key\n"));
    EXPECT_EQ(Localization::Translate("Settings"), "设置");
}

TEST(TermTable, SkipsRowsWithoutKeyAndKeepsTheLastOfTwins) {
    engine::LogCapture log;
    // The rows are one without a key, A twice, a blank line and a bare B. A keeps 3 and 4 from its
    // later row, and B is filled up with one empty cell per language.
    auto table = engine::TermTable::Parse("Key\tChinese\tEnglish\n\tx\ty\nA\t1\t2\nA\t3\t4\n\nB\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows.at("A"), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(table->rows.at("B"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

// The table that ships: loaded on first use, both languages complete, every text drawable.
class ShippedTermsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        // Only the root is set here; the table itself is read when a test first needs it.
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
    }
    void TearDown() override { Localization::Reset(); }
    engine::LogCapture mLog;
};

TEST_F(ShippedTermsTest, LoadsOnFirstUseWithTheGameTexts) {
    EXPECT_EQ(Localization::Translate("Msg_CheckFailed"), "检查失败！");
    EXPECT_EQ(Localization::GetAllLanguages(), (std::vector<std::string>{"Chinese", "English"}));
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(Localization::Translate("Msg_CheckFailed"), "Check Failed!");
    EXPECT_EQ(Localization::Translate("Msg_NoEnoughtGold"), "Gold Not Enought ");
    // Loading and switching must not log anything, not even information.
    EXPECT_EQ(mLog.Lines().size(), 0u);
}

TEST_F(ShippedTermsTest, EveryTermHasBothLanguagesInGlyphsTheFontsHave) {
    const auto text = engine::Resources::LoadText(Localization::kTablePath);
    ASSERT_TRUE(text);
    // Parsed directly rather than through Translate, whose fallback to the term would hide an
    // empty cell.
    auto table = engine::TermTable::Parse(*text);
    ASSERT_TRUE(table);
    engine::FontLibrary& fonts = engine::FontLibrary::Instance();
    // Without fonts the glyph checks below would say nothing about the texts, so the test stops
    // here.
    ASSERT_TRUE(fonts.HasFonts());
    for (const auto& [term, cells] : table->rows)
        for (const std::string& cell : cells) {
            EXPECT_FALSE(cell.empty()) << term;
            for (char32_t c : engine::DecodeUtf8(cell)) {
                if (c == U'\n') continue;  // a line break, not a glyph
                EXPECT_GE(fonts.FaceFor(c), 0) << term << " U+" << std::hex << static_cast<int>(c);
            }
        }
}

TEST_F(ShippedTermsTest, WithoutATableTermsShowThemselvesAndLoadingIsTriedOnce) {
    // Moving the root after SetUp still works because nothing has been loaded yet.
    engine::Resources::SetRoot(KILN_TEST_DATA_DIR);
    mLog.Clear();
    EXPECT_EQ(Localization::Translate("Settings"), "Settings");
    EXPECT_TRUE(Localization::GetAllLanguages().empty());
    EXPECT_TRUE(Localization::SetCurrentLanguage("English"));  // nothing to check it against
    // Three calls needed the table but one error is logged, so a failed load is remembered and not
    // tried again.
    EXPECT_EQ(mLog.Count(LogType::Error), 1);
}

}  // namespace
