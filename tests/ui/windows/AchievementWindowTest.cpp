// The achievement window over a whole headless game with achievements switched on.
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomScrollRectIndex.h"
#include "framework/ui/ScrollRectEx.h"
#include "meta/MetaFeaturesFixture.h"
#include "ui/AchievementView.h"
#include "ui/AchievementWindow.h"
#include "ui/FeaturePanel.h"

namespace Kiln::test {
namespace {

class AchievementWindowTest : public MetaFeaturesTest {
protected:
    // Gives the window 30 frames to finish opening before its instance is read, so the tests below
    // work on cells that are already filled.
    AchievementWindow& Open() {
        AchievementWindow::OpenWindow();
        Frames(30);
        AchievementWindow* window = AchievementWindow::Instance();
        EXPECT_TRUE(window && IsOpen("AchievementWindow"));
        return *window;
    }
    // Null means either that the list has no cell at this index or that the cell carries no view.
    static AchievementView* ViewOf(const Brisk::ScrollRectEx& list, int index) {
        Brisk::CustomScrollRectIndex* cell = list.GetItem(index);
        return cell ? cell->gameObject().GetComponent<AchievementView>() : nullptr;
    }
};

// The list counts its cells from 0: the first cell shows the first achievement, none reads before it.
TEST_F(AchievementWindowTest, EachCellShowsTheAchievementOfItsIndex) {
    AchievementWindow& window = Open();
    ASSERT_EQ(window.dataList.size(), 3u);
    ASSERT_NE(window.circularScroll, nullptr);
    for (int i = 0; i < 3; ++i) {
        AchievementView* view = ViewOf(*window.circularScroll, i);
        ASSERT_NE(view, nullptr) << i;
        EXPECT_EQ(view->data, window.dataList[i]);
        // The progress text joins the current value and the goal with a slash, so a goal of 200
        // with nothing done reads "0/200".
        const AchievementData& data = *window.dataList[i];
        EXPECT_EQ(view->txtFill->text(),
                  std::to_string(data.CurValue()) + "/" + std::to_string(data.GetCondition()));
        EXPECT_TRUE(Shown(view->unActive));
    }
    EXPECT_EQ(ViewOf(*window.circularScroll, 0)->txtDesc->text(), "击中得分点200次");
}

// The panel names the factory the achievement belongs to and the profit it adds.
TEST_F(AchievementWindowTest, CollectingShowsTheFactoryAndProfit) {
    AchievementWindow& window = Open();
    AchievementView& view = *ViewOf(*window.circularScroll, 0);
    // The cell is pointed at an achievement of factory 2, so the factory letter and the profit
    // text must come from the new data and not from what the cell showed on opening.
    AchievementData& other = *achievements().GetDataList(2).at(0);
    view.SetData(*view.ItemGO, &other);
    EXPECT_EQ(view.factoryType, FactoryType::B);
    // Adds exactly the goal, the smallest step sure to reach it. The view is then refreshed by
    // hand, so the check does not depend on how it learns of progress.
    achievements().AddAchievement(2, 0, other.GetCondition());
    view.Refresh();
    EXPECT_FALSE(Shown(view.unActive));
    // Collecting marks the achievement complete and raises the panel in the same press: no frame
    // runs before the checks. The OK button hides the panel just as directly.
    view.btnComplete->Press();
    EXPECT_EQ(other.State(), AchievementState::Complete);
    EXPECT_TRUE(window.completePanel->activeSelf());
    EXPECT_EQ(window.txtTip->text(), "奖励：B收益 X0.1");
    window.btnOK->Press();
    EXPECT_FALSE(window.completePanel->activeSelf());
}

TEST_F(AchievementWindowTest, TheSidePanelButtonAndTheDebugCommandOpenTheWindow) {
    const auto& entries = FeaturePanel::Entries();
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [](const FeatureEntry& e) { return e.name == "btnAchievement"; });
    ASSERT_NE(entry, entries.end());
    // The entry reports how many achievements wait to be collected. It is 0 in a new game and
    // becomes 1 once the 1000 steps below carry one achievement to its goal.
    EXPECT_EQ(entry->completable(), 0);
    achievements().AddAchievement(1, 0, 1000);
    EXPECT_EQ(entry->completable(), 1);
    entry->open();
    Frames(30);
    EXPECT_TRUE(IsOpen("AchievementWindow"));
    // Closed again first, so that the last check can pass only if the debug command itself opened
    // the window.
    Brisk::WindowMgr::Instance().CloseWindow("AchievementWindow");
    Frames(30);
    ASSERT_TRUE(Brisk::DebugMgr::Instance()->RunCommand("成就窗口"));
    Frames(30);
    EXPECT_TRUE(IsOpen("AchievementWindow"));
}

}  // namespace
}  // namespace Kiln::test
