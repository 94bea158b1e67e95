/*
 * Drives the engine frame by frame with chosen delta times and checks what stage hooks, clocks,
 * the quit flag, focus events and the main-thread queue did in response. Time and Application are
 * static and outlive an Engine, so the fixture resets both around its tests, and the loops that
 * build several engines reset Time again per round. Hooks are lambdas that count or record into
 * locals, which the expectations read once the frames have run. The random generator is tested
 * apart, without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Application::Reset();
    }
    void TearDown() override {
        Time::Reset();
        Application::Reset();
    }
};

TEST_F(EngineTest, FixedStepsFollowScaledTimeAndAreCappedPerFrame) {
    struct Case {
        float dt;
        float scale;
        int frames;
        int expectedSteps;
        int expectedLastFrame;
    };
    // The rows rely on a fixed step of 0.02 s. In the first, 4 frames of 0.01 s give steps in
    // frames 2 and 4, so the last frame reports 1; in the last, 1 s would hold 50 steps but only 5
    // run.
    const Case cases[] = {
        {0.01f, 1.f, 4, 2, 1},   // two frames make one step
        {0.05f, 1.f, 2, 5, 3},   // 0.05 + 0.05 = 0.1 -> 2 then 3 steps (carry 0.01 -> 0.06)
        {0.05f, 0.4f, 1, 1, 1},  // scaled to 0.02
        {1.0f, 1.f, 1, 5, 5},    // a long frame is capped, the rest dropped
    };
    for (const Case& c : cases) {
        // SetUp covers only the first row; the engine of the row before has already moved the
        // clocks.
        Time::Reset();
        Time::SetTimeScale(c.scale);
        Engine engine;
        int steps = 0;
        engine.AddStageHook(FrameStage::FixedStep, [&steps] { ++steps; });
        engine.RunFrames(c.frames, c.dt);
        EXPECT_EQ(steps, c.expectedSteps) << "dt " << c.dt << " scale " << c.scale;
        EXPECT_EQ(engine.FixedStepsLastFrame(), c.expectedLastFrame) << "dt " << c.dt;
    }
}

// The sub-step work advances the frame's whole time in pieces of at most one step, and every
// physics step sees it advanced to exactly that step's time, at any frame rate.
TEST_F(EngineTest, SubStepsKeepWorkInStepWithPhysicsAtAnyFrameRate) {
    for (float dt : {1.f / 240.f, 1.f / 60.f, 0.03f, 0.05f, 0.1f}) {
        SCOPED_TRACE(dt);
        Time::Reset();
        Engine engine;
        double advanced = 0.0;
        float largest = 0.f;
        int steps = 0;
        double worstLag = 0.0;
        // While this handler runs, DeltaTime is the length of the current piece, not of the frame.
        engine.SetSubStepHandler([&] {
            advanced += Time::DeltaTime();
            largest = std::max(largest, Time::DeltaTime());
        });
        // Counts the step first, so the third step expects the work to stand at 3 * 0.02 = 0.06 s.
        // This holds only if the handler has run up to a step before the step's hooks do.
        engine.AddStageHook(FrameStage::FixedStep, [&] {
            ++steps;
            worstLag = std::max(worstLag, std::abs(advanced - steps * double(Time::FixedDeltaTime())));
        });
        // The cast cuts off a partial frame, so the total may fall short of 3 s; the sum is
        // compared with GameTime instead.
        engine.RunFrames(static_cast<int>(3.f / dt), dt);
        EXPECT_NEAR(advanced, Time::GameTime(), 1e-4);
        EXPECT_LE(largest, Time::FixedDeltaTime() + 1e-6f);
        EXPECT_LT(worstLag, 1e-4);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), dt) << "the frame's delta is back after the sub-steps";
    }
    // A stall past the step budget drops physics time; the work still gets the whole frame.
    Time::Reset();
    Engine engine;
    double advanced = 0.0;
    engine.SetSubStepHandler([&] { advanced += Time::DeltaTime(); });
    // 0.5 s would hold 25 steps; 5 run, yet the handler's pieces must still add up to 0.5.
    engine.RunFrame(0.5f);
    EXPECT_EQ(engine.FixedStepsLastFrame(), 5);
    EXPECT_NEAR(advanced, 0.5, 1e-6);
}

TEST_F(EngineTest, ClocksAdvanceScaledAndUnscaled) {
    Engine engine;
    Time::SetTimeScale(2.f);
    // Three real frames of 0.5 s at scale 2 last 1 s each in game time: 3.0 scaled against 1.5
    // unscaled.
    engine.RunFrames(3, 0.5f);
    EXPECT_DOUBLE_EQ(Time::GameTime(), 3.0);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_EQ(Time::FrameCount(), 3);
}

TEST_F(EngineTest, QuitEndsTheRunAndNotifiesOnce) {
    Engine engine;
    int quitting = 0;
    Application::OnQuitting().Connect([&quitting] { ++quitting; });
    EXPECT_TRUE(engine.RunFrame(0.1f));
    // Quit does not stop anything by itself; the next RunFrame returns false. The second Shutdown
    // must not notify again.
    Application::Quit();
    EXPECT_FALSE(engine.RunFrame(0.1f));
    engine.Shutdown();
    engine.Shutdown();
    EXPECT_EQ(quitting, 1);
}

TEST_F(EngineTest, FocusChangesReachActiveComponents) {
    struct FocusProbe : Component {
        std::vector<bool> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f); }
    };
    Engine engine;
    auto* probe = GameObject::Create("probe")->AddComponent<FocusProbe>();
    // No frame is run in this test, so the component has to hear of the change within the
    // NotifyFocus call.
    Application::NotifyFocus(false);
    Application::NotifyFocus(false);  // no change, no event
    Application::NotifyFocus(true);
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, true}));
}

TEST_F(EngineTest, DispatcherRunsPostsFromOtherThreadsOnTheNextDrain) {
    // The queue is reached through static calls and the fixture does not empty it, so posts left
    // by another test would otherwise run here.
    MainThreadDispatcher::Clear();
    std::vector<int> ran;
    std::thread worker([&ran] {
        for (int i = 0; i < 100; ++i)
            MainThreadDispatcher::Post([&ran, i] { ran.push_back(i); });
    });
    // The join puts all 100 posts in the queue before the first drain. The worker only posts; ran
    // itself is filled on the main thread.
    worker.join();
    // A post made while draining waits for the next frame.
    MainThreadDispatcher::Post([&ran] { MainThreadDispatcher::Post([&ran] { ran.push_back(-1); }); });
    Engine engine;
    engine.RunFrame(0.1f);
    // Exactly 100 also shows that the nested post, -1, has not run yet.
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    engine.RunFrame(0.1f);
    EXPECT_EQ(ran.back(), -1);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Rng a(2199032), b(2199032), c(7);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(-3, 4);
        EXPECT_EQ(x, b.Range(-3, 4));
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 4);
        const float f = a.Range(2.f, 5.f);
        // The result is dropped, but b must make the same draws as a or the two sequences drift
        // apart.
        b.Range(2.f, 5.f);
        EXPECT_GE(f, 2.f);
        EXPECT_LE(f, 5.f);
        differs |= c.Range(-3, 4) != x;
        EXPECT_LE(glm::length(a.InsideUnitSphere()), 1.f);
        b.InsideUnitSphere();
    }
    EXPECT_TRUE(differs);
    // An empty integer range gives back its bound, though the upper bound is otherwise excluded.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
