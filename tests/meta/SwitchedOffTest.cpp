// With the mission and achievement switches off nothing of them runs and the save holds none of
// their keys.
#include <string_view>

#include "framework/messages/EventManager.h"
#include "meta/AchievementMgr.h"
#include "meta/MissionMgr.h"
#include "ui/FeaturePanel.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// The game starts with its normal switches, is fed messages that would move mission and
// achievement counters, runs on and saves; then the stored keys are searched. The first checks
// cover what exists right after the start, the last one what half a minute of play leaves behind.
class SwitchedOffTest : public SmallWindowsTest {};

TEST_F(SwitchedOffTest, NothingOfMissionsOrAchievementsRunsOrIsSaved) {
    EXPECT_FALSE(MissionMgr::HasInstance());
    EXPECT_FALSE(AchievementMgr::HasInstance());
    EXPECT_TRUE(RefMission::cacheMap.empty());
    EXPECT_TRUE(RefAchievement::cacheMap.empty());
    for (const FeatureEntry& entry : FeaturePanel::Entries())
        EXPECT_TRUE(entry.name != "btnMission" && entry.name != "btnAchievement") << entry.name;
    // The debug command that names the mission window is turned down.
    EXPECT_FALSE(Brisk::DebugMgr::Instance()->RunCommand("任务窗口"));
    Brisk::EventManager::Broadcast(Brisk::LGEventAddHero(1, 1));
    Brisk::EventManager::Broadcast(Brisk::LGEventEarnCoin(1, 1, 10.0));
    // Time to run and an explicit save give late or periodic writes a chance to appear before the
    // search.
    mGame.RunSeconds(30.0);
    mGame.launch()->SaveData();
    for (const auto& [key, value] : engine::SettingsStore::Instance().AllEntries()) {
        const std::string_view k = key;
        // The prefix "Mission" also covers the slot keys, which begin with "Missiont_".
        EXPECT_FALSE(k.starts_with("Mission") || k.starts_with("Achievement")) << key;
    }
}

}  // namespace
}  // namespace Kiln::test
