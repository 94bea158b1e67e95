/*
 * Checks a repeating timer that adds the scaled frame time on each Tick and runs its action once
 * the sum reaches the period. Time is static, so it is reset around each test and before each
 * table row.
 */
#include "framework/timing/CountDown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"

namespace Brisk {
namespace {

using engine::Time;

class CountDownTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(CountDownTest, FiresOncePerReachedPeriodAndRestartsFromZero) {
    struct Case {
        const char* name;
        float period;
        float frame;
        float timeScale;
        int ticks;
        std::vector<int> fired;  // 1-based ticks on which the action ran
    };
    // At scale 2 a 0.3 frame counts as 0.6, so a 0.5 period fires on each tick; at scale 0 the sum
    // stays 0 and never gets there. A period of zero or less is reached even by a sum of 0.
    const Case cases[] = {
        // 0.6 >= 0.5 fires on tick 2; the 0.1 excess is dropped, so tick 5 (0.3) does not fire.
        {"excess dropped", 0.5f, 0.3f, 1.f, 5, {2, 4}},
        {"equal fires", 0.5f, 0.25f, 1.f, 4, {2, 4}},
        {"long frame fires once", 1.f, 2.5f, 1.f, 3, {1, 2, 3}},
        {"zero period every tick", 0.f, 0.1f, 1.f, 3, {1, 2, 3}},
        {"negative period, no time", -1.f, 0.f, 1.f, 2, {1, 2}},
        {"scaled time", 0.5f, 0.3f, 2.f, 3, {1, 2, 3}},
        {"paused time", 0.5f, 0.3f, 0.f, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        std::vector<int> fired;
        int tick = 0;
        // The action reads tick by reference, so tick is declared outside the loop, ahead of the
        // timer.
        CountDown countDown(c.period, [&] { fired.push_back(tick); });
        for (tick = 1; tick <= c.ticks; ++tick) {
            Time::Advance(c.frame);
            countDown.Tick();
        }
        EXPECT_EQ(fired, c.fired);
    }
}

TEST_F(CountDownTest, ResetAndMissingActionRestartSilently) {
    CountDown countDown(0.5f, nullptr, "TipGuide");
    Time::Advance(0.4f);
    countDown.Tick();
    countDown.Reset();
    // Time is not advanced again, so each Tick adds the same 0.4 s: the sum is 0.4 here, then 0.8,
    // which passes 0.5 and goes back to zero.
    countDown.Tick();
    EXPECT_FLOAT_EQ(countDown._mCurTime, 0.4f) << "Reset dropped the first 0.4 s";
    countDown.Tick();
    EXPECT_EQ(countDown._mCurTime, 0.f) << "fired without an action";
    EXPECT_EQ(countDown.mName, "TipGuide");
}

}  // namespace
}  // namespace Brisk
