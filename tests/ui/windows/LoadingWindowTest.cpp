#include <any>

#include "data/Language.h"
#include "engine/ui/Image.h"
#include "framework/messages/Send.h"
#include "ui/LoadingWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// Stops during loading: the window is up and the game logic has not started.
class LoadingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        LaunchWithShippedTerms(mGame);
        // A language left over from an earlier choice.
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
        mGame.engine().RunFrame(GameHarness::kDt);
        mGame.engine().RunFrame(GameHarness::kDt);
    }
    GameHarness mGame;
};

TEST_F(LoadingWindowTest, OpensFirstInChineseAndClosesWhenTheGameIsReady) {
    ASSERT_TRUE(Brisk::WindowMgr::Instance().IsOpen("LoadingWindow"));
    EXPECT_EQ(Brisk::WindowMgr::Instance().OpenHistory().front(), "LoadingWindow");
    EXPECT_EQ(Language::CurrentLanguage(), "Chinese");
    LoadingWindow* window = LoadingWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject().activeSelf());
    mGame.RunUntilReady();
    ASSERT_TRUE(mGame.launch()->mIsIninted());
    EXPECT_FALSE(Brisk::WindowMgr::Instance().IsOpen("LoadingWindow"));
    EXPECT_FALSE(window->gameObject().activeSelf());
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
    const Case cases[] = {{0.25f, 0.25f}, {0.5, 0.5f}, {std::string("x"), 0.5f}, {1.7f, 1.f}};
    for (const Case& c : cases) {
        Brisk::Send::SendMsg(Brisk::SendType::LoadingProgress, {c.arg});
        EXPECT_TRUE(bar.activeSelf());
        EXPECT_FLOAT_EQ(window->mProgress->fillAmount, c.fill);
    }
}

}  // namespace
}  // namespace Kiln::test
