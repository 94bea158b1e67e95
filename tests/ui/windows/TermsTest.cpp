/*
 * Checks the shipped term table on its own, without booting a game. One test parses the table text
 * directly and compares it with the list of keys, while the other goes through the localization
 * layer and switches languages between accessor calls. The current language is shared static
 * state, so the fixture resets it both before and after each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Resources.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/TermTable.h"
#include "ui/Terms.h"

namespace Kiln::test {
namespace {

class TermsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The assets folder is set before the reset, so terms looked up from then on can come from
        // the shipped table.
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        engine::Localization::Reset();
    }
    void TearDown() override { engine::Localization::Reset(); }
};

// Every key the game uses has a row with both languages filled in.
TEST_F(TermsTest, TheShippedTableTranslatesEveryTermIntoBothLanguages) {
    std::optional<std::string> text = engine::Resources::LoadText(engine::Localization::kTablePath);
    ASSERT_TRUE(text);
    std::optional<engine::TermTable> table = engine::TermTable::Parse(*text);
    ASSERT_TRUE(table);
    const int zh = table->LanguageIndex("Chinese");
    const int en = table->LanguageIndex("English");
    // Both indexes are used as subscripts below, so a missing language has to stop the test here.
    ASSERT_GE(zh, 0);
    ASSERT_GE(en, 0);
    std::set<std::string_view> distinct;
    for (std::string_view key : Terms::AllKeys()) {
        SCOPED_TRACE(std::string(key));
        distinct.insert(key);
        auto row = table->rows.find(std::string(key));
        ASSERT_NE(row, table->rows.end());
        // The row must reach the larger of the two columns before either cell is read: with
        // indexes 0 and 1 it needs at least two cells.
        ASSERT_GT(row->second.size(), static_cast<std::size_t>(std::max(zh, en)));
        EXPECT_FALSE(row->second[zh].empty());
        EXPECT_FALSE(row->second[en].empty());
        EXPECT_NE(row->second[zh], key);  // a Chinese cell that repeats the key was never translated
    }
    // The set drops repeats, so equal sizes mean that no key is listed twice.
    EXPECT_EQ(distinct.size(), Terms::AllKeys().size());
}

// The names made from keys with blanks and signs reach the right rows.
TEST_F(TermsTest, AccessorsFollowTheCurrentLanguage) {
    struct Case {
        std::string (*accessor)();
        std::string_view key;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {&Terms::O_K, TermKey::O_K, "确定", "OK"},
        {&Terms::Add__0__Level_Ball_, TermKey::Add__0__Level_Ball_, "添加一个{0}级球！",
         "Add a level {0} ball!"},
        {&Terms::ENTER_NEXT_WORLD_, TermKey::ENTER_NEXT_WORLD_, "进入下一个世界！", "ENTER NEXT WORLD!"},
        {&Terms::BALL, TermKey::BALL, "球", "BALL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        // The second condition covers a switch that returns false because Chinese is already the
        // current language.
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Chinese") ||
                    engine::Localization::CurrentLanguage() == "Chinese");
        EXPECT_EQ(c.accessor(), c.chinese);
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
        // The same accessor is called again after the switch, so a text kept from the first call
        // would fail here.
        EXPECT_EQ(c.accessor(), c.english);
    }
}

}  // namespace
}  // namespace Kiln::test
