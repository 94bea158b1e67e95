// The mission window over a whole headless game with missions switched on: its rows, the slide of
// a paid row, the skip video and the side-panel button that opens it.
#include <algorithm>
#include <vector>

#include "debug/DebugMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "meta/MetaFeaturesFixture.h"
#include "platform/PlatformManager.h"
#include "ui/FeaturePanel.h"
#include "ui/MissionItemView.h"
#include "ui/MissionWindow.h"

namespace Kiln::test {
namespace {

class MissionWindowTest : public MetaFeaturesTest {
protected:
    MissionWindow& Open() {
        MissionWindow::OpenWindow();
        Frames(30);
        MissionWindow* window = MissionWindow::Instance();
        EXPECT_TRUE(window && IsOpen("MissionWindow"));
        return *window;
    }
    int CompletedRows() {
        int n = 0;
        for (const auto& data : missions().mMissionDataList)
            n += data->State() == MissionState::Complete;
        return n;
    }
};

TEST_F(MissionWindowTest, ARowPerSlotShowsItsMissionAndItsButton) {
    // The first start's free ball counted already.
    ASSERT_EQ(Slot(0).mData->Val(), 1.0);
    Brisk::EventManager::Broadcast(Brisk::LGEventAddHero(1, 1));
    for (int i = 0; i < 3; ++i)
        Brisk::EventManager::Broadcast(Brisk::LGEventMergeHero(1, 2, {}));
    MissionWindow& window = Open();
    ASSERT_EQ(window.mViewList.size(), 3u);
    MissionItemView& summon = *window.mViewList[0];
    EXPECT_EQ(summon.txtDesc->text(), "召唤5个球");
    EXPECT_FLOAT_EQ(summon.imgFill->fillAmount, 0.4f);
    EXPECT_TRUE(Shown(summon.btnSkip));  // unfinished: offered for a video
    EXPECT_FALSE(Shown(summon.btnComplete));
    MissionItemView& merge = *window.mViewList[1];
    EXPECT_TRUE(Shown(merge.btnComplete));
    EXPECT_TRUE(merge.btnComplete->interactable());
    EXPECT_FALSE(Shown(merge.btnSkip));
}

// While the paid row slides out, the list and the close button wait; then the next mission
// slides in.
TEST_F(MissionWindowTest, APaidRowSlidesOutAndTheCloseButtonWaitsForIt) {
    for (int i = 0; i < 3; ++i)
        Brisk::EventManager::Broadcast(Brisk::LGEventMergeHero(1, 2, {}));
    MissionWindow& window = Open();
    window.mViewList[1]->btnComplete->Press();
    EXPECT_TRUE(window.inAnim);
    window.btnClose->Press();
    Frames(10);
    EXPECT_TRUE(IsOpen("MissionWindow"));
    Frames(60);
    EXPECT_FALSE(window.inAnim);
    EXPECT_EQ(missions().GetMissionData(2)->State(), MissionState::Complete);
    EXPECT_EQ(Slot(1).mMissionID->Val(), 5);  // the next merge row
    EXPECT_NE(window.mViewList[1]->txtDesc->text().find("10"), std::string::npos);
    window.btnClose->Press();
    Frames(30);
    EXPECT_FALSE(IsOpen("MissionWindow"));
}

// A paid mission flies its currency (a handful of icons, however large the reward); an item flies none.
TEST_F(MissionWindowTest, APaidRewardFliesItsCurrency) {
    struct Case {
        RewardType type;
        double reward;
        int flights;
        CurrencyType currency;
        int icons;
    };
    const Case cases[] = {{RewardType::Coin, 3.0e9, 1, CurrencyType::Cash, 20},
                          {RewardType::Diamond, 7.0, 1, CurrencyType::Diamond, 7},
                          {RewardType::Item, 5.0, 0, CurrencyType::Cash, 0}};
    std::vector<Brisk::LGCoinFly> flights;
    auto listener = Brisk::EventManager::AddListener<Brisk::LGCoinFly>(
        [&flights](const Brisk::LGCoinFly& e) { flights.push_back(e); });
    MissionWindow& window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        flights.clear();
        Frames(90);  // the previous row's slides
        MissionInfo& slot = Slot(0);
        slot.mRewardType->SetVal(c.type);
        slot.mReward->SetVal(c.reward);
        slot.mData->SetVal(slot.mTarget->Val());
        window.RefreshList();
        window.mViewList[0]->btnComplete->Press();
        ASSERT_EQ(static_cast<int>(flights.size()), c.flights);
        if (c.flights == 0) continue;
        EXPECT_EQ(flights[0].mCurrencyType, c.currency);
        EXPECT_EQ(flights[0].mCount, c.icons);
    }
    Brisk::EventManager::RemoveListener(listener);
}

// A second tap while the video plays would skip the freshly refilled slot as well.
TEST_F(MissionWindowTest, ADoubleTapOnSkipSkipsOneMission) {
    Brisk::PlatformManager::Instance().mScriptedVideoCode = 0;
    MissionWindow& window = Open();
    MissionItemView& row = *window.mViewList[0];
    row.btnSkip->Press();
    row.btnSkip->Press();
    Frames(90);
    EXPECT_EQ(CompletedRows(), 1);
    EXPECT_EQ(missions().GetMissionData(1)->State(), MissionState::Complete);
    EXPECT_EQ(missions().GetMissionData(4)->State(), MissionState::Doing);
    EXPECT_FALSE(row.mSkipPending);
    Brisk::PlatformManager::Instance().mScriptedVideoCode.reset();
}

TEST_F(MissionWindowTest, AnUnwatchedSkipVideoGrantsNothingAndFreesTheButton) {
    Brisk::PlatformManager::Instance().mScriptedVideoCode = 1;
    MissionWindow& window = Open();
    window.mViewList[0]->btnSkip->Press();
    Frames(30);
    EXPECT_EQ(CompletedRows(), 0);
    EXPECT_TRUE(window.mViewList[0]->btnSkip->interactable());
    Brisk::PlatformManager::Instance().mScriptedVideoCode.reset();
}

TEST_F(MissionWindowTest, ASlideCutShortByACloseDoesNotLockTheWindow) {
    MissionWindow& window = Open();
    window.inAnim = true;
    Brisk::WindowMgr::Instance().CloseWindow("MissionWindow");
    Frames(30);
    Open();
    EXPECT_FALSE(window.inAnim);
    window.btnClose->Press();
    Frames(30);
    EXPECT_FALSE(IsOpen("MissionWindow"));
}

TEST_F(MissionWindowTest, TheSidePanelButtonOpensTheWindowAndCountsWhatCanBeCollected) {
    const auto& entries = FeaturePanel::Entries();
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [](const FeatureEntry& e) { return e.name == "btnMission"; });
    ASSERT_NE(entry, entries.end());
    EXPECT_EQ(entry->completable(), 0);
    for (int i = 0; i < 3; ++i)
        Brisk::EventManager::Broadcast(Brisk::LGEventMergeHero(1, 2, {}));
    EXPECT_EQ(entry->completable(), 1);
    entry->open();
    Frames(30);
    EXPECT_TRUE(IsOpen("MissionWindow"));
}

TEST_F(MissionWindowTest, TheDebugCommandOpensTheWindow) {
    ASSERT_TRUE(Brisk::DebugMgr::Instance()->RunCommand("任务窗口"));
    Frames(30);
    EXPECT_TRUE(IsOpen("MissionWindow"));
}

// Opened in the frame the game got ready, before the slots are first filled: every slot gets a row.
TEST_F(MissionWindowTest, AWindowOpenBeforeTheFirstFillShowsEverySlot) {
    mGame.Launch();
    mGame.RunUntilReady();
    MissionWindow::OpenWindow();
    ASSERT_TRUE(missions().mCurMissionList.empty());
    Frames(30);
    MissionWindow& window = *MissionWindow::Instance();
    ASSERT_EQ(window.mViewList.size(), 3u);
    for (MissionItemView* row : window.mViewList)
        EXPECT_TRUE(Shown(row));
}

}  // namespace
}  // namespace Kiln::test
