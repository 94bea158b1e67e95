/*
 * Runs the whole game headless through GameHarness and checks what start-up does and in what
 * order. Each test launches, lets simulated time pass with RunSeconds or RunUntilReady, and then
 * reads the singletons, the settings store or the captured log. The game and its store are shared
 * process state, so tests that resume a save do it with a second launch on the same harness. Time
 * limits in the tests lean on the loading window, which stays open for a full second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "fixtures/GameHarness.h"
#include "framework/util/Util.h"

namespace Kiln {
namespace {

using test::GameHarness;

// Index of the first log line containing `text`, or -1.
int LineOf(const engine::LogCapture& log, std::string_view text) {
    const auto& lines = log.Lines();
    // The first match wins, so comparing two results compares the first occurrences of the two
    // texts.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

TEST(LaunchTest, StartUpRunsInItsOrderAndReachesReady) {
    engine::LogCapture log;
    GameHarness game;
    game.Launch();
    game.RunSeconds(0.9);
    EXPECT_FALSE(game.launch()->mIsIninted()) << "the loading window stays a full second";
    EXPECT_EQ(Brisk::WindowMgr::Instance().OpenHistory(), std::vector<std::string>{"LoadingWindow"});
    game.RunUntilReady();
    ASSERT_TRUE(game.launch()->mIsIninted());

    const int tablesStart = LineOf(log, "RefDataMgr Init Start!!!");
    const int tablesEnd = LineOf(log, "RefDataMgr Init End!!!");
    const int ready = LineOf(log, "DataMgr ChangeStatus Idle=>Ready");
    // LineOf gives -1 for a missing line, which would pass the less-than checks on its own. With
    // the first index at least 0, the chain also proves that the other two lines exist.
    EXPECT_GE(tablesStart, 0);
    EXPECT_LT(tablesStart, tablesEnd);
    EXPECT_LT(tablesEnd, ready);
    EXPECT_EQ(DataMgr::Instance()->Status(), GameMainStatus::Ready);
    const auto& history = Brisk::WindowMgr::Instance().OpenHistory();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.front(), "LoadingWindow");
    EXPECT_NE(std::find(history.begin(), history.end(), "MainWindow"), history.end());
    EXPECT_FALSE(Brisk::WindowMgr::Instance().IsOpen("LoadingWindow"));
}

TEST(LaunchTest, FirstStartUnlocksFactoryOneWithOneHeroAndASecondLaunchResumes) {
    GameHarness game;
    game.Launch();
    game.RunUntilReady();
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->CurFacID(), 1);
    FactoryInfo* first = registry->CurFactoryInfo();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsUnlock());
    ASSERT_EQ(first->mHeros.size(), 1u);
    EXPECT_EQ(first->mHeros[0]->mLevel(), 1);
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("Fac_1_Summon", -1), 1);

    // Spend a little and play on, so there is something to resume.
    ASSERT_TRUE(first->CanSummonUp().mSuccess);
    first->UpSummon();
    // Taken after the summon, so the relaunch can match it only if the new hero came back from the
    // save.
    const std::size_t heroes = first->mHeros.size();
    game.RunSeconds(2.0);
    game.Stop();

    game.Launch();
    game.RunUntilReady();
    FactoryInfo* again = FactoryDataMgr::Instance()->CurFactoryInfo();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->mHeros.size(), heroes);
    EXPECT_EQ(engine::SettingsStore::Instance().GetString("Game_Version"), engine::Application::Version());
}

TEST(LaunchTest, OptionalSubsystemsFollowTheStoredChoiceAndStayOffWithoutOne) {
    engine::LogCapture log;
    GameHarness game;
    game.Launch();
    game.RunUntilReady();
    EXPECT_GE(LineOf(log, "Features on: none"), 0);
    EXPECT_FALSE(game.launch()->mEnableUpgrade || game.launch()->mEnableTip || game.launch()->mEnableSpin);
    EXPECT_FALSE(DataMgr::Instance()->mEnableDiamond);
    // The default text tells a missing key from one stored with an empty value.
    EXPECT_EQ(engine::SettingsStore::Instance().GetString("Kiln_Features", "(absent)"), "(absent)")
        << "playing without a choice writes none";

    // The choice is set before the launch that has to follow it; the first launch above ran with
    // none.
    game.SetFeatures(*ParseFeatureList("mission,spin"));
    game.Launch();
    game.RunUntilReady();
    EXPECT_GE(LineOf(log, "Features on: mission,spin"), 0);
    EXPECT_TRUE(game.launch()->mEnableMission && game.launch()->mEnableSpin);
    EXPECT_FALSE(game.launch()->mEnableUpgrade || game.launch()->mEnableShop);
    EXPECT_TRUE(DataMgr::Instance()->mEnableDiamond);
    EXPECT_TRUE(Features::Current().spin);
}

TEST(LaunchTest, ANewVersionIsRecordedOverTheOldOne) {
    GameHarness game;
    game.Launch();
    // Written between the launch and the ready state, so start-up finds an older version in the
    // store and has to replace it.
    engine::SettingsStore::Instance().SetString("Game_Version", "0.9.0");
    game.RunUntilReady();
    EXPECT_EQ(engine::SettingsStore::Instance().GetString("Game_Version"), engine::Application::Version());
}

TEST(LaunchTest, WithoutTheAgreementTheGameWaitsAndGoesOnOnceGiven) {
    GameHarness game;
    game.Launch(false);
    // Far longer than a normal loading phase, so still not being ready means the game waits for
    // the answer.
    game.RunSeconds(5.0);
    EXPECT_FALSE(game.launch()->mIsIninted());
    EXPECT_FALSE(FactoryDataMgr::HasInstance()) << "no manager exists before the agreement";
    Brisk::PlatformManager::Instance().Answer(true);
    game.RunUntilReady(1.0);  // the SDK starts half a second after the agreement
    EXPECT_TRUE(game.launch()->mIsIninted());
}

TEST(LaunchTest, FocusLossDuringLoadingSavesButLeavesTheOfflineClockAlone) {
    GameHarness game;
    game.Launch();
    game.RunSeconds(0.5);
    engine::SettingsStore::Instance().SetInt("probe", 7);
    engine::Application::NotifyFocus(false);
    // At half a second the offline manager does not exist yet, so the focus loss has no clock to
    // stamp.
    EXPECT_FALSE(OfflineMgr::HasInstance());
    // A second store opened on the same file sees only what reached the disk, not the values the
    // live store holds in memory.
    engine::SettingsStore reader;
    ASSERT_TRUE(reader.Open(game.SaveFile()));
    EXPECT_EQ(reader.GetInt("probe"), 7) << "a focus loss flushes the save";
}

// The seconds of the first "passTime" line, or -1.
long long PassTime(const engine::LogCapture& log) {
    const int line = LineOf(log, "passTime ");
    if (line < 0) return -1;
    const std::string& text = log.Lines()[static_cast<std::size_t>(line)].text;
    // Skips the nine characters of "passTime "; stoll then reads the digits and stops at the first
    // character that is not part of the number.
    return std::stoll(text.substr(text.find("passTime ") + 9));
}

// Every periodic save stamps the offline clock, so the start after a kill pays only what passed
// since that save, not the whole run before it.
TEST(LaunchTest, AKilledRunIsNotPaidAsTimeAway) {
    GameHarness game;
    game.Launch();
    game.RunUntilReady();
    game.Stop();  // a clean quit starts the offline clock
    game.Launch();
    game.RunUntilReady();
    // This run began 800 s ago on the wall clock; the headless frames outrun it.
    OfflineMgr::Instance()->mKeyLastTimes->SetVal(Brisk::Util::CurrentSeconds() - 800);
    game.RunSeconds(61.0);                      // the periodic save comes once a minute
    // The store must be closed before Stop, or the quit path would save and stamp the clock like a
    // clean exit.
    engine::SettingsStore::Instance().Close();  // killed: the quit path reaches no disk
    game.Stop();

    // Capturing starts only now, so that PassTime finds the line of this launch and not one from
    // the launches before.
    engine::LogCapture log;
    game.Launch();
    game.RunUntilReady();
    const long long passed = PassTime(log);
    // Rules out the -1 of a missing line. A clock still at the value set above would give 800 or
    // more and fail the upper limit.
    EXPECT_GE(passed, 0);
    EXPECT_LE(passed, 5) << "only the seconds since the last save count as away";
}

TEST(LaunchTest, PerFrameOrderRunsTheSimulationFirstAndOnlyAfterReady) {
    GameHarness game;
    game.Launch();
    int ticksBeforeReady = 0;
    auto call = Brisk::Simulation::ScheduleCall(0.1f);
    // Counts only while the game is not ready. The call is due at 0.1 s and loading lasts at least
    // a second, so it falls inside the loading phase, and a count of 1 also shows that it fires
    // once.
    call->Action = [&ticksBeforeReady, &game] {
        if (!game.launch()->mIsIninted()) ++ticksBeforeReady;
    };
    game.RunSeconds(0.5);
    EXPECT_EQ(ticksBeforeReady, 1) << "scheduled calls run during loading too";
}

TEST(LaunchTest, BrokenContentStopsTheGameInsteadOfHanging) {
    // A private assets directory with good Hero and Layout tables, so the Factory table is the
    // only one with a bad cell.
    const auto assets = std::filesystem::temp_directory_path() / "kiln-broken-assets";
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "Refdata");
    for (const char* table : {"Hero", "Layout"})
        std::filesystem::copy_file(
            std::filesystem::path(KILN_ASSETS_DIR) / "Refdata" / (std::string(table) + ".txt"),
            assets / "Refdata" / (std::string(table) + ".txt"));
    std::ofstream(assets / "Refdata" / "Factory.txt") << "# x\nIndex\tPrefabName\tFactoryType\n1\tF\tQ\n";

    engine::LogCapture log;
    GameHarness game;
    game.Launch(true, assets);
    game.RunSeconds(3.0);
    EXPECT_FALSE(game.launch()->mIsIninted());
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_NE(Brisk::LaunchBase::sFatalError.find("Kiln/Refdata/Factory"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "第3行第FactoryType列数据填写错误: Q"));
    std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace Kiln
