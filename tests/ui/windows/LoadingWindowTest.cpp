/*
 * Checks what a start shows before the game logic is ready: the loading window, its progress bar
 * and the language. The window is up within the first frames and closes once loading is done;
 * LoadingProgress messages set the bar. The language comes from the run's own setting, else the
 * stored choice, else the desktop locale, and is in place by the end of the first frame. The run
 * language and the locale source are static, so they outlive a harness and are set again at each
 * language start.
 */
#include <any>

#include "data/DataMgr.h"
#include "data/Language.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Image.h"
#include "framework/keys/LocalSave.h"
#include "framework/messages/Send.h"
#include "ui/LoadingWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// Stops during loading: the window is up and the game logic has not started.
class LoadingWindowTest : public ::testing::Test {
protected:
    // Only two frames are run, since RunUntilReady would go past the loading state the tests look
    // at.
    void SetUp() override {
        LaunchWithShippedTerms(mGame);
        mGame.engine().RunFrame(GameHarness::kDt);
        mGame.engine().RunFrame(GameHarness::kDt);
    }
    GameHarness mGame;
};

TEST_F(LoadingWindowTest, OpensFirstAndClosesWhenTheGameIsReady) {
    ASSERT_TRUE(Brisk::WindowMgr::Instance().IsOpen("LoadingWindow"));
    EXPECT_EQ(Brisk::WindowMgr::Instance().OpenHistory().front(), "LoadingWindow");
    LoadingWindow* window = LoadingWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject().activeSelf());
    mGame.RunUntilReady();
    ASSERT_TRUE(mGame.launch()->mIsIninted());
    EXPECT_FALSE(Brisk::WindowMgr::Instance().IsOpen("LoadingWindow"));
    // The closed window is only deactivated, which is why the pointer can still be read here.
    EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST(StartLanguageTest, AChineseLocaleIsChineseAndAnyOtherEnglish) {
    const std::string zh = "Chinese", en = "English";
    for (const char* locale : {"zh", "zh_CN", "zh_CN.UTF-8", "zh-Hant", "ZH_tw", "zh.GB18030"})
        EXPECT_EQ(Language::ForLocale(locale, zh, en), zh) << locale;
    // zha shows that a bare prefix test is not enough: zh must be the whole language part. C,
    // POSIX and an empty name count as any other locale.
    for (const char* locale : {"", "C", "C.UTF-8", "POSIX", "en_US.UTF-8", "zu_ZA", "zha", "de"})
        EXPECT_EQ(Language::ForLocale(locale, zh, en), en) << locale;
}

// Each run applies the language while loading, before any text is shown.
class StartLanguageGameTest : public ::testing::Test {
protected:
    // Static, so a run language would otherwise reach the next test.
    void TearDown() override { Language::sRunLanguage.clear(); }
    /// A process start on the save of `game`, on a desktop of `locale`, with `--lang` = `run`.
    static void Start(GameHarness& game, const std::string& locale, const std::string& run = "") {
        LaunchWithShippedTerms(game);
        // Both are set after the launch and before the first frame, in which the language gets
        // applied.
        Language::sDesktopLocale = [locale] { return locale; };
        Language::sRunLanguage = run;
        game.engine().RunFrame(GameHarness::kDt);
    }
    /// A save that has only the language choice in it.
    static void Store(GameHarness& game, const std::string& language) {
        game.Launch();
        Brisk::LocalSave::SetString("Global_Lauguage", language);
        engine::SettingsStore::Instance().Flush();
    }
};

TEST_F(StartLanguageGameTest, TheRunsOwnWinsThenTheStoredChoiceThenTheDesktop) {
    struct Case {
        const char* stored;  // nullptr: a first start
        const char* locale;
        const char* run;
        const char* shown;
        const char* storedAfter;
    };
    // A desktop language is stored on a first start, so it becomes the choice; a run language is
    // not stored, leaving an earlier choice or an empty string. An unknown stored name is
    // replaced: Klingon on en_US ends as English.
    const Case cases[] = {
        {nullptr, "zh_CN.UTF-8", "", "Chinese", "Chinese"},
        {nullptr, "en_US.UTF-8", "", "English", "English"},
        {nullptr, "C.UTF-8", "", "English", "English"},
        {"English", "zh_CN.UTF-8", "", "English", "English"},
        {"Chinese", "en_GB", "", "Chinese", "Chinese"},
        {"English", "zh_CN", "Chinese", "Chinese", "English"},  // --lang zh leaves the choice alone
        {nullptr, "zh_CN", "English", "English", ""},
        {"Klingon", "en_US", "", "English", "English"},  // a name the table lost: the desktop's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.stored ? c.stored : "first start") << " " << c.locale << " " << c.run);
        GameHarness game;
        if (c.stored) Store(game, c.stored);
        Start(game, c.locale, c.run);
        EXPECT_EQ(Language::CurrentLanguage(), c.shown) << "while loading";
        game.RunUntilReady();
        ASSERT_TRUE(game.launch()->mIsIninted());
        EXPECT_EQ(Language::CurrentLanguage(), c.shown);
        EXPECT_EQ(Brisk::LocalSave::GetString("Global_Lauguage"), c.storedAfter);
    }
}

// The player's pick in the list of languages is the language of the next start.
TEST_F(StartLanguageGameTest, APickedLanguageLastsAcrossRestarts) {
    GameHarness game;
    Start(game, "zh_CN");
    game.RunUntilReady();
    ASSERT_EQ(Language::CurrentLanguage(), "Chinese");
    DataMgr::Instance()->SetLaungue("English");
    game.Stop();
    engine::SettingsStore::Instance().Flush();
    // Same Chinese desktop again, so English can come only from the stored pick.
    Start(game, "zh_CN");
    EXPECT_EQ(Language::CurrentLanguage(), "English");
    game.RunUntilReady();
    EXPECT_EQ(Language::CurrentLanguage(), "English");
}

TEST_F(LoadingWindowTest, TheBarAppearsWithTheFirstProgressAndFollowsIt) {
    LoadingWindow* window = LoadingWindow::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->mProgress, nullptr);
    engine::GameObject& bar = window->mProgress->transform().parent()->gameObject();
    EXPECT_FALSE(bar.activeSelf());
    struct Case {
        std::any arg;
        float fill;
    };
    // The cases build on each other: a float and a double both set the fill, a string is ignored
    // and leaves the 0.5 of the case before, and 1.7 is cut to 1.
    const Case cases[] = {{0.25f, 0.25f}, {0.5, 0.5f}, {std::string("x"), 0.5f}, {1.7f, 1.f}};
    for (const Case& c : cases) {
        Brisk::Send::SendMsg(Brisk::SendType::LoadingProgress, {c.arg});
        EXPECT_TRUE(bar.activeSelf());
        EXPECT_FLOAT_EQ(window->mProgress->fillAmount, c.fill);
    }
}

}  // namespace
}  // namespace Kiln::test
