/*
 * Checks how frame time is gathered into a stored total of seconds played. The manager adds up
 * frame time and, once more than ten seconds are waiting, moves ten of them into the saved total
 * and broadcasts the change. The saved total and the first start time outlive the manager, while
 * the time gathered towards the next step does not. The tests drive the clock by hand and call the
 * update themselves.
 */
#include "economy/PlayTimeMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "framework/keys/LocalSave.h"
#include "framework/messages/EventManager.h"
#include "framework/util/Util.h"

namespace Kiln::test {
namespace {

using Brisk::LocalSave;

class PlayTimeMgrTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Clears the manager, clock, store and listeners, which are all shared by the whole process.
    // The first test also calls it between its cases.
    static void Reset() {
        PlayTimeMgr::DestroyInstance();
        engine::Time::Reset();
        engine::SettingsStore::Instance().DeleteAll();
        Brisk::EventManager::Clear();
    }
    static void Frame(PlayTimeMgr& mgr, float dt) {
        engine::Time::Advance(dt);
        mgr.LogicUpdate();
    }
};

TEST_F(PlayTimeMgrTest, CountsTenSecondStepsAtMostOnePerFrame) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        std::vector<double> totals;  // stored total after each frame
        std::vector<double> broadcast;
    };
    // The step needs more than ten seconds, not ten exactly. A 25 s frame takes one step and
    // leaves 15; the next frame makes 15.01, takes a second step and leaves 5.01, which is too
    // little for a third.
    const Case cases[] = {
        {"exactly ten takes no step", {5.f, 5.f, 0.01f}, {0, 0, 10}, {10}},
        {"a 25 s frame: one step now, one next frame", {25.f, 0.01f, 0.01f}, {10, 20, 20}, {10, 20}},
        {"the excess carries over", {7.f, 7.f, 7.f}, {0, 10, 20}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        PlayTimeMgr* mgr = PlayTimeMgr::Create();
        std::vector<double> broadcast;
        auto listener =
            Brisk::EventManager::AddListener<Brisk::LGPlayTimeChange>([&](const Brisk::LGPlayTimeChange& e) {
                EXPECT_EQ(e.mChangeVal, 10.0);
                broadcast.push_back(e.mNewVal);
            });
        std::vector<double> totals;
        for (float dt : c.frames) {
            Frame(*mgr, dt);
            totals.push_back(LocalSave::GetDouble("Global_PlaySecs"));
        }
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(broadcast, c.broadcast);
        // The listener writes to `broadcast`, which ends with this pass of the loop, so it has to
        // go first.
        Brisk::EventManager::RemoveListener(listener);
    }
}

TEST_F(PlayTimeMgrTest, LogsEachStepAndKeepsTheTotalAcrossRuns) {
    LocalSave::SetDouble("Global_PlaySecs", 150);
    PlayTimeMgr* mgr = PlayTimeMgr::Create();
    EXPECT_TRUE(PlayTimeMgr::IsEnabled);
    // Whole minutes, rounded down: 150 s is 2.5 minutes.
    EXPECT_EQ(mgr->mPlayMinutes(), 2);
    engine::LogCapture log;
    Frame(*mgr, 10.5f);
    EXPECT_TRUE(log.Contains("Notify LGPlayTimeChange 160"));
    EXPECT_EQ(mgr->mPlaySecs(), 160.0);
    // The half second towards the next step is not kept.
    mgr = PlayTimeMgr::Create();
    EXPECT_EQ(mgr->mPassTime, 0.f);
    EXPECT_EQ(mgr->mPlaySecs(), 160.0);
}

TEST_F(PlayTimeMgrTest, StartTimeIsWrittenOnceAtTheFirstStart) {
    const std::int64_t before = Brisk::Util::CurrentSeconds();
    PlayTimeMgr::Create();
    const std::int64_t first = LocalSave::GetLong("Global_PlayStartTime");
    // The second may tick during the creation, so the start time is held between two reads of the
    // clock.
    EXPECT_GE(first, before);
    EXPECT_LE(first, Brisk::Util::CurrentSeconds());

    LocalSave::SetLong("Global_PlayStartTime", 12345);
    PlayTimeMgr::Create();
    EXPECT_EQ(LocalSave::GetLong("Global_PlayStartTime"), 12345);
}

}  // namespace
}  // namespace Kiln::test
