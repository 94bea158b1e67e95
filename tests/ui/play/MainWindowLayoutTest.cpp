/*
 * Runs the booted main window at a wide and a tall screen size and checks the row of upgrade
 * buttons by the rectangles they take up on the screen. A case first sets the game state that
 * decides what is shown, then resizes, and measures last, because the rectangles come from the
 * latest layout pass.
 */
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/CommonBtn.h"
#include "ui/MainBottomView.h"
#include "ui/play/PlayFixture.h"

namespace Kiln::test {
namespace {

/// The main window laid out at a landscape and a portrait window size.
class MainWindowLayoutTest : public PlayTest {
protected:
    // The screen size is static state that outlives the test, so it goes back to the default here.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        PlayTest::TearDown();
    }
    MainBottomView& Bottom() { return *window->_mMainBottomView; }
    void Resize(int width, int height) {
        engine::Screen::SetSize(width, height);
        // Run by hand, so the window takes in the new size and game state before the frames that
        // lay it out.
        window->FixedLogicUpdate();
        Frames(2);  // the layout pass places the moved buttons
    }
    static engine::UiRect ScreenRectOf(const engine::Component* c) {
        return c->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    }
    /// Screen rectangles of the upgrade buttons shown, left to right.
    std::vector<engine::UiRect> ShownRow() {
        std::vector<engine::UiRect> rects;
        // This order is the expected one on the screen. Nothing sorts the row, so swapped buttons
        // fail the overlap check.
        for (CommonBtn* b : {Bottom().cBtnPin, Bottom().cBtnLayout, Bottom().cBtnRunner, Bottom().cBtnMerge})
            if (Shown(b)) rects.push_back(ScreenRectOf(b));
        return rects;
    }
    // Two heroes join the one a factory starts with, making the three a merge takes, on a board
    // whose level allows the result.
    void MakeMergePossible() {
        Current().mKeyLayoutLevel.SetVal(2);
        Current().ResetLayout(true);
        Current().SummonHero(1);
        Current().SummonHero(1);
    }
};

TEST_F(MainWindowLayoutTest, TheShownUpgradeButtonsSitCentredEvenlySpacedInBothOrientations) {
    struct Case {
        int width, height;
        bool merge;
        std::size_t shown;
    };
    // The cases share one game and the merge setup is not undone, so those without a merge come
    // first.
    const Case cases[] = {
        {1280, 720, false, 3}, {720, 1280, false, 3}, {1280, 720, true, 4}, {720, 1280, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " merge " << c.merge);
        if (c.merge) MakeMergePossible();
        Resize(c.width, c.height);
        const std::vector<engine::UiRect> row = ShownRow();
        // Stops here on a wrong count, since front(), back() and row[1] below need the buttons to
        // exist.
        ASSERT_EQ(row.size(), c.shown);
        const float left = row.front().min.x, right = row.back().max.x;
        // At a width of 720, a row spanning 100 to 620 has its middle at 360 and passes.
        EXPECT_NEAR((left + right) * 0.5f, c.width * 0.5f, 1.f) << "row spans " << left << ".." << right;
        EXPECT_GE(left, 0.f);
        EXPECT_LE(right, static_cast<float>(c.width));
        for (std::size_t i = 1; i < row.size(); ++i) {
            EXPECT_GT(row[i].min.x, row[i - 1].max.x) << "buttons " << i - 1 << " and " << i << " overlap";
            EXPECT_NEAR(row[i].center().x - row[i - 1].center().x, row[1].center().x - row[0].center().x,
                        0.5f);
        }
    }
}

}  // namespace
}  // namespace Kiln::test

namespace Kiln::test {
namespace {

// Offered for a video, an upgrade shows its badge beside its picture, never over it; without the
// badge the picture sits in the middle again.
TEST_F(MainWindowLayoutTest, TheFreeBadgeSitsBesideTheIconNotOverIt) {
    // With no coins the upgrades are offered for a video; the large balance affords them all.
    for (const double coins : {0.0, 1e12}) {
        SCOPED_TRACE(coins);
        CoinMgr::Instance()->mCoinBean()->ForceSetCoin(coins);
        Resize(1280, 720);
        for (CommonBtn* b : {Bottom().cBtnPin, Bottom().cBtnLayout, Bottom().cBtnRunner}) {
            SCOPED_TRACE(b->gameObject().name);
            const bool badge = b->goADInfo->activeInHierarchy();
            ASSERT_EQ(badge, coins == 0.0);
            const engine::UiRect icon = b->mIcon->screenRect();
            const engine::UiRect button = ScreenRectOf(b);
            // The overlap equals the icon only if the icon lies wholly inside: 90..120 on a button
            // 0..100 is cut to 90..100 and fails.
            EXPECT_TRUE(button.Intersect(icon) == icon) << "the picture stays on its button";
            if (badge)
                EXPECT_FALSE(ScreenRectOf(b->goADInfo->GetComponent<engine::RectTransform>()).Overlaps(icon));
            else
                EXPECT_NEAR(icon.center().x, button.center().x, 0.5f);
        }
    }
}

}  // namespace
}  // namespace Kiln::test
