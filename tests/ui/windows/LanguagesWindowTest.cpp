#include "engine/ui/Text.h"
#include "ui/LanguagesWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

class LanguagesWindowTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        // Three offered languages and one that is not.
        ASSERT_TRUE(
            engine::Localization::LoadTable("Key\tChinese\tEnglish\t-French\tJapanese\n"
                                            "Languages\t语言\tLanguages\tLangues\t言語\n"));
    }
    static std::string Label(engine::Button* button) {
        return button->gameObject().GetComponentInChildren<engine::Text>(true)->text();
    }
};

TEST_F(LanguagesWindowTest, OneButtonPerOfferedLanguageAndTheRestHidden) {
    LanguagesWindow::OpenWindow();
    LanguagesWindow* window = LanguagesWindow::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->mBtns.size(), 5u);
    // Names without a term of their own show as they are; the current one is ticked.
    const std::vector<std::string> expected{"\u2713 Chinese", "English", "Japanese"};
    for (std::size_t i = 0; i < window->mBtns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(window->mBtns[i]), i < expected.size());
        if (i < expected.size()) {
            EXPECT_EQ(Label(window->mBtns[i]), expected[i]);
        }
    }
}

TEST_F(LanguagesWindowTest, AButtonSwitchesAndStoresTheLanguageAndTheWindowStays) {
    LanguagesWindow::OpenWindow();
    LanguagesWindow* window = LanguagesWindow::Instance();
    struct Case {
        int button;
        const char* language;
    };
    for (const Case& c : {Case{2, "Japanese"}, Case{1, "English"}, Case{0, "Chinese"}}) {
        window->mBtns[c.button]->Press();
        EXPECT_EQ(engine::Localization::CurrentLanguage(), c.language);
        EXPECT_EQ(DataMgr::Instance()->mLaungue(), c.language);
        EXPECT_EQ(engine::SettingsStore::Instance().GetString("Global_Lauguage"), c.language);
        EXPECT_TRUE(IsOpen("LanguagesWindow"));
    }
    // Past the offered languages (a hidden button, pressed by code) nothing changes.
    window->OnClickLang(3);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Chinese");
}

TEST_F(LanguagesWindowTest, TheSettingsLanguageRowOpensTheList) {
    engine::Localization::Reset();  // the shipped table: Chinese and English
    Brisk::WindowMgr::Instance().OpenWindow("SettingsWindow");
    Brisk::BaseWindow* settings = Brisk::WindowMgr::Instance().GetWindow("SettingsWindow");
    ASSERT_NE(settings, nullptr);
    engine::Transform* row = settings->transform().Find("Panel/RowLanguage/btnLanguage");
    ASSERT_NE(row, nullptr);
    row->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(IsOpen("LanguagesWindow"));
    LanguagesWindow* window = LanguagesWindow::Instance();
    // Each language in its own script, whatever the current one; the tick follows the choice.
    EXPECT_EQ(Label(window->mBtns[0]), "\u2713 中文");
    EXPECT_EQ(Label(window->mBtns[1]), "English");
    window->mBtns[1]->Press();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Label(window->mBtns[0]), "中文");
    EXPECT_EQ(Label(window->mBtns[1]), "\u2713 English");
}

}  // namespace
}  // namespace Kiln::test
