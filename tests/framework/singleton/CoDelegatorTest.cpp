/*
 * Checks static helpers that queue callbacks for the next tick or the end of a frame, and that
 * start and stop routines. Calls queued for the same moment share one routine, which runs them as
 * a batch in order; its handle is empty again afterwards unless the batch queued more. Queues and
 * handles are static, so they must not carry over from one engine to the next. Log entries carry
 * the frame number, which shows both when and in what order calls ran.
 */
#include "framework/singleton/CoDelegator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace {

using Brisk::CoDelegator;
using engine::RoutineScheduler;

/// Writes into a shared log from its frame hooks, so calls can be placed within a frame.
class FrameMarker : public engine::Component {
public:
    // The log is kept by reference, so entries from LateUpdate and from the test's callbacks fall
    // into one ordered list. It must exist for as long as frames are run.
    explicit FrameMarker(std::vector<std::string>& log) : mLog(log) {}
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { mLog.push_back("late " + std::to_string(engine::Time::FrameCount())); }
    std::function<void()> onUpdate;

private:
    std::vector<std::string>& mLog;
};

class CoDelegatorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }  // frame numbers below count from 1
    std::string Frame() const { return std::to_string(engine::Time::FrameCount()); }
    CoDelegator::Action Record(std::string what) {
        // Frame() is read when the action runs, so the entry shows the frame of the call and not
        // that of the queueing.
        return [this, what] { mLog.push_back(what + " " + Frame()); };
    }

    engine::Engine mEngine;
    std::vector<std::string> mLog;
};

TEST_F(CoDelegatorTest, NextTickCallsOfOneFrameRunTogetherOnTheNextFrame) {
    mEngine.RunFrame(0.02f);  // frame 1
    // A baseline, since only the increase matters: two queued calls must add one routine between
    // them.
    const std::size_t routinesBefore = RoutineScheduler::Instance().Count();
    CoDelegator::NextTickCall(Record("a"));
    const engine::RoutineHandle handle = CoDelegator::mNextTickRoutine;
    CoDelegator::NextTickCall(Record("b"));
    EXPECT_TRUE(handle);
    EXPECT_EQ(CoDelegator::mNextTickRoutine, handle);
    EXPECT_EQ(RoutineScheduler::Instance().Count(), routinesBefore + 1);
    EXPECT_TRUE(mLog.empty());

    mEngine.RunFrame(0.02f);  // frame 2
    EXPECT_EQ(mLog, (std::vector<std::string>{"a 2", "b 2"}));
    EXPECT_FALSE(CoDelegator::mNextTickRoutine);
    EXPECT_TRUE(CoDelegator::mNextTickCalls.empty());

    CoDelegator::NextTickCall(Record("c"));
    EXPECT_TRUE(CoDelegator::mNextTickRoutine);
    EXPECT_NE(CoDelegator::mNextTickRoutine, handle);
    // c runs in frame 3, the first of these two. The second frame must not repeat it, hence the
    // size of 3.
    mEngine.RunFrames(2, 0.02f);
    EXPECT_EQ(mLog.back(), "c 3");
    EXPECT_EQ(mLog.size(), 3u);
}

TEST_F(CoDelegatorTest, ACallQueuedDuringItsBatchRunsInTheNextBatch) {
    CoDelegator::NextTickCall([this] {
        mLog.push_back("first " + Frame());
        CoDelegator::NextTickCall(Record("queued in batch"));
    });
    CoDelegator::NextTickCall(Record("second"));
    mEngine.RunFrame(0.02f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"first 1", "second 1"}));
    // The call queued from inside the batch was neither run in frame 1 nor lost: a routine is
    // still waiting for it, and finishing the first batch did not clear that handle.
    EXPECT_TRUE(CoDelegator::mNextTickRoutine);
    mEngine.RunFrame(0.02f);
    EXPECT_EQ(mLog.back(), "queued in batch 2");
    EXPECT_FALSE(CoDelegator::mNextTickRoutine);
}

TEST_F(CoDelegatorTest, WaitForEndCallRunsAfterLateUpdateOfTheSameFrame) {
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<FrameMarker>(mLog);
    marker->onUpdate = [this, marker] {
        marker->onUpdate = nullptr;
        CoDelegator::WaitForEndCall([this] {
            mLog.push_back("end " + Frame());
            CoDelegator::WaitForEndCall(Record("end queued in batch"));
        });
    };
    mEngine.RunFrame(0.02f);
    // The call was queued in Update of frame 1, with LateUpdate still to come, so this order shows
    // that it waited past it. The one queued inside the batch waits for the end of frame 2.
    EXPECT_EQ(mLog, (std::vector<std::string>{"late 1", "end 1"}));
    mEngine.RunFrame(0.02f);
    EXPECT_EQ(mLog, (std::vector<std::string>{"late 1", "end 1", "late 2", "end queued in batch 2"}));
    EXPECT_FALSE(CoDelegator::mWaitForEndRoutine);
}

// The routine counts through a pointer and never ends by itself, so the int must stay alive until
// the routine is stopped or its engine is gone.
class Ticker {
public:
    static engine::Routine Count(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await engine::NextFrame{};
        }
    }
};

TEST_F(CoDelegatorTest, RoutinesStopByHandleOrByName) {
    int byHandle = 0;
    int byName = 0;
    const engine::RoutineHandle handle = CoDelegator::StartRoutine(Ticker::Count(&byHandle));
    // The second argument is the name that StopRoutineEx accepts in place of a handle.
    CoDelegator::StartRoutine(Ticker::Count(&byName), "Ticker");
    mEngine.RunFrames(2, 0.02f);
    // The routine runs to its first co_await on starting, so the count is 1 before any frame and 3
    // after two.
    EXPECT_EQ(byHandle, 3);
    EXPECT_EQ(byName, 3);
    CoDelegator::StopRoutineEx(handle);
    CoDelegator::StopRoutineEx("Ticker");
    mEngine.RunFrames(2, 0.02f);
    EXPECT_EQ(byHandle, 3);
    EXPECT_EQ(byName, 3);
    EXPECT_FALSE(RoutineScheduler::Instance().IsRunning(handle));
}

TEST(CoDelegatorRestart, ANewEngineStartsFreshQueues) {
    std::vector<int> ran;
    {
        // This engine goes away with both queues filled. Its callbacks must be dropped, and a
        // leftover handle must not make the next call believe that a routine is already waiting.
        engine::Engine first;
        CoDelegator::NextTickCall([&ran] { ran.push_back(1); });
        CoDelegator::WaitForEndCall([&ran] { ran.push_back(2); });
    }  // gone before either ran
    engine::Engine second;
    CoDelegator::NextTickCall([&ran] { ran.push_back(3); });
    second.RunFrame(0.02f);
    // A 1 or 2 here would be a callback left over from the first engine.
    EXPECT_EQ(ran, std::vector<int>{3});
}

}  // namespace
