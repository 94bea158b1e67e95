#include <vector>

#include "data/DataMgr.h"
#include "engine/render/RendererBounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/FullBoard.h"
#include "ui/CoinWindow.h"
#include "ui/MainBottomView.h"
#include "ui/MainTopView.h"
#include "ui/play/PlayFixture.h"
#include "world/CameraMgr.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"
#include "world/Hero.h"
#include "world/Layout.h"

namespace Kiln::test {
namespace {

/// Where the camera puts things on the screen, read from its projection of what draws.
class BoardFramingTest : public PlayTest {
protected:
    void TearDown() override {
        engine::Screen::SetSize(kWidth, kHeight);
        PlayTest::TearDown();
    }
    void Resize(int width, int height) {
        engine::Screen::SetSize(width, height);
        Frames(3);  // the UI lays out at the new size, then the board is framed again
    }
    Factory& View() { return *game.launch()->gameObject().GetComponent<GameViewMgr>()->mCurFacView; }
    static engine::UiRect OnScreen(const engine::GameObject& object) {
        std::vector<engine::Vec3> corners;
        engine::RendererBoxCorners(object, corners);
        engine::UiRect r{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
        for (const engine::Vec3& c : corners) {
            const engine::Vec2 p(CameraMgr::Instance()->WorldToScreenPoint(c));
            r.min = glm::min(r.min, p);
            r.max = glm::max(r.max, p);
        }
        return r;
    }
    static engine::UiRect RectOf(const engine::Component* c) {
        return c->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    }
    /// The board's rectangle, checked against the room the window leaves for it.
    engine::UiRect CheckBoardInItsRoom() {
        const std::optional<BoardScreenArea> area = MainWindow::FreeRoomForBoard();
        EXPECT_TRUE(area.has_value());
        if (!area) return {};
        const engine::UiRect board = OnScreen(View().mLayout->gameObject());
        EXPECT_TRUE(area->free.Intersect(board) == board)
            << "board " << board.min.x << "," << board.min.y << " .. " << board.max.x << "," << board.max.y;
        EXPECT_FALSE(board.Overlaps(area->avoid)) << "under the ball chip";
        EXPECT_FALSE(board.Overlaps(RectOf(window->_mMainBottomView->mBtnUnlock))) << "under the unlock bar";
        for (const engine::UiRect& counter : CoinCounters())
            EXPECT_FALSE(board.Overlaps(counter)) << "under the coin counters";
        return board;
    }
    /// The pills of the coin window's shown counters.
    static std::vector<engine::UiRect> CoinCounters() {
        std::vector<engine::UiRect> pills;
        const CoinWindow* coins = CoinWindow::Instance();
        if (!coins || !coins->hasOpen) return pills;
        for (const engine::Image* counter : {coins->mImgCoin, coins->mImgDiamond})
            if (counter && counter->gameObject().activeInHierarchy())
                pills.push_back(RectOf(counter->transform().parent()));
        return pills;
    }
};

TEST_F(BoardFramingTest, TheFirstBoardFillsTheRoomBetweenTheBarsWithBallsBigEnoughToFollow) {
    const engine::UiRect board = CheckBoardInItsRoom();
    // The top bar ends with the income strip; the unlock bar starts the bottom row.
    const float top = window->_mMainTopView->transform()
                          .Find("IncomeStrip")
                          ->gameObject()
                          .GetComponent<engine::RectTransform>()
                          ->screenRect()
                          .min.y;
    const float unlockTop = RectOf(window->_mMainBottomView->mBtnUnlock).max.y;
    EXPECT_GE(board.height(), 0.8f * (top - unlockTop));
    ASSERT_FALSE(View().mHeros.empty());
    const engine::UiRect ball = OnScreen(View().mHeros.begin()->second->gameObject());
    EXPECT_GE(ball.width(), 24.f) << "a level-1 ball across";
}

TEST_F(BoardFramingTest, EveryBoardStaysInItsRoomInBothOrientations) {
    struct Case {
        int width, height, level;
    };
    // With diamonds on, the coin window stands over the main window's top right corner.
    DataMgr::Instance()->mEnableDiamond = true;
    CoinWindow::OpenWindow();
    Frames(2);
    ASSERT_EQ(CoinCounters().size(), 2u);
    for (const Case& c : {Case{1280, 720, 1}, Case{720, 1280, 1}, Case{1280, 720, 8}, Case{720, 1280, 8}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " level " << c.level);
        if (c.level > 1) ShowFullBoard(game, 1, c.level);
        Resize(c.width, c.height);
        const engine::UiRect board = CheckBoardInItsRoom();
        // Most of the room: one of its sides is filled.
        const BoardScreenArea area = *MainWindow::FreeRoomForBoard();
        EXPECT_TRUE(board.height() >= 0.6f * area.free.height() || board.width() >= 0.8f * area.free.width())
            << board.width() << " x " << board.height();
    }
}

}  // namespace
}  // namespace Kiln::test
