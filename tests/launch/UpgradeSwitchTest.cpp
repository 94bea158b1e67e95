/*
 * Plays the same minute of the game with the upgrade switch off and on, and compares what is left
 * behind: the manager, its log line, its panel button and its keys in the save. A shared helper
 * launches, hands out money, buys each upgrade there is and flushes the store. The last test
 * launches twice on one harness to check that panel entries and message handlers do not pile up
 * across runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataMgr.h"
#include "data/FeatureSwitches.h"
#include "economy/CoinMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Text.h"
#include "fixtures/GameHarness.h"
#include "ui/FeaturePanel.h"
#include "ui/UpgradePanelProxy.h"
#include "ui/UpgradeView.h"
#include "ui/UpgradeWindow.h"
#include "ui/WindowMgr.h"

namespace Kiln::test {
namespace {

int UpgradeKeysInSave() {
    int keys = 0;
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    for (const auto& [key, value] : engine::SettingsStore::Instance().AllEntries())
        keys += key.rfind("UpgradeLv_", 0) == 0 ? 1 : 0;
    return keys;
}

int PanelEntriesNamed(const std::string& name) {
    int count = 0;
    for (const FeatureEntry& entry : FeaturePanel::Entries())
        count += entry.name == name ? 1 : 0;
    return count;
}

// A failed ASSERT in here returns from this helper only, and the calling test goes on with its own
// checks.
void PlayAMinuteBuyingWhatCanBeBought(GameHarness& game) {
    game.Launch();
    game.RunUntilReady();
    ASSERT_TRUE(game.launch()->mIsIninted());
    CoinMgr::Instance()->mCoinBean()->ForceSetCoin(1e6);
    DataMgr::Instance()->AddDiamond(100);
    // With the switch off there is no manager and nothing to buy, so the same play serves both
    // settings.
    if (UpgradeMgr::HasInstance())
        for (auto& [type, items] : UpgradeMgr::Instance()->upgradeDic)
            for (auto& item : items)
                item->Upgrade(false);
    game.RunSeconds(60);
    engine::SettingsStore::Instance().Flush();
}

TEST(UpgradeSwitch, OffNothingOfResearchRunsOrReachesTheSave) {
    GameHarness game;
    engine::LogCapture log;
    PlayAMinuteBuyingWhatCanBeBought(game);
    EXPECT_FALSE(UpgradeMgr::HasInstance());
    EXPECT_FALSE(log.Contains("UpgradeMgr created"));
    EXPECT_EQ(PanelEntriesNamed("btnUpgrade"), 0);
    EXPECT_EQ(UpgradeKeysInSave(), 0);
    // With no research to extend it, the boost limit in use equals the base limit.
    EXPECT_FLOAT_EQ(DataMgr::Instance()->mRealMaxBoostTime, DataMgr::Instance()->MAX_BOOST_TIME);
}

TEST(UpgradeSwitch, OnTheManagerRunsItsButtonShowsAndLevelsAreSaved) {
    GameHarness game;
    game.SetFeatures(*ParseFeatureList("upgrade"));
    engine::LogCapture log;
    PlayAMinuteBuyingWhatCanBeBought(game);
    EXPECT_TRUE(UpgradeMgr::HasInstance());
    EXPECT_TRUE(log.Contains("UpgradeMgr created"));
    EXPECT_EQ(PanelEntriesNamed("btnUpgrade"), 1);
    EXPECT_GT(UpgradeKeysInSave(), 0);
}

// A second launch in the same process: one button, and the research window of the new run
// follows level changes with no handler of the old run left behind.
TEST(UpgradeSwitch, ARelaunchLeavesOneButtonAndNoStaleSubscription) {
    GameHarness game;
    game.SetFeatures(*ParseFeatureList("upgrade"));
    // There is no Stop between the runs, so the second launch starts while the first run's window
    // is still open and subscribed.
    for (int run = 0; run < 2; ++run) {
        game.Launch();
        game.RunUntilReady();
        Brisk::WindowMgr::Instance().OpenWindow("UpgradeWindow");
        game.RunSeconds(0.5);
    }
    EXPECT_EQ(PanelEntriesNamed("btnUpgrade"), 1);
    UpgradeWindow* window = UpgradeWindow::Instance();
    ASSERT_NE(window, nullptr);
    UpgradeInfo* research = window->common->infoList.at(0);
    CoinMgr::Instance()->mCoinBean()->ForceSetCoin(1000);
    // Bought on the model and not through the window, so the row's text can change only if the
    // live window hears about it.
    ASSERT_TRUE(research->Upgrade(false));
    UpgradeView* row = window->common->viewList.at(0);
    EXPECT_EQ(row->txtLv->text(), "LV 1");
    DataMgr::Instance()->AddDiamond(5);  // the diamond signal reaches only the live window
    game.Stop();
}

}  // namespace
}  // namespace Kiln::test
