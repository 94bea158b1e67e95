/*
 * Checks the scheduled event queue: events are ordered by due time and run by Tick once the clock
 * has reached them. An event may be cancelled, scheduled again from its own action, cached in a
 * pool of its class or given boxed arguments, and Tick returns how many remain queued. The queue
 * and the clock are static, so the fixture resets both around each test. The last test covers the
 * separate registry of shared models.
 */
#include "framework/messages/Simulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Brisk {
namespace {

using engine::Time;

class SimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Simulation::Clear();
        Time::Reset();
    }
    void TearDown() override {
        Simulation::Clear();
        Time::Reset();
    }
    /// Advances one frame and ticks; returns the number still queued.
    int Frame(float dt) {
        // The clock must move before the tick, so that events falling due in this frame run in it
        // and not one frame late.
        Time::Advance(dt);
        return Simulation::Tick();
    }
};

TEST_F(SimulationTest, EmptyTickReturnsZero) {
    EXPECT_EQ(Simulation::Tick(), 0);
}

TEST_F(SimulationTest, CallsRunInDueOrderInTheFirstFrameThatReachesThem) {
    struct Case {
        float frame;
        int frameOfHalf;  // first frame whose time reaches 0.5
        int frameOfOne;   // ... reaches 1
    };
    // With steps of 0.3 the time is 0.6 in frame 2 and 1.2 in frame 4, so the calls run in the
    // first frame at or past their due time. A step of 2 passes both at once, and they still run
    // in due order.
    for (const Case c : {Case{0.25f, 2, 4}, Case{0.3f, 2, 4}, Case{0.5f, 1, 2}, Case{2.f, 1, 1}}) {
        SCOPED_TRACE(c.frame);
        Simulation::Clear();
        Time::Reset();
        std::vector<std::string> ran;
        int frame = 0;
        // The later call is scheduled first, so the expected order can only come from the due
        // times. Setting the action afterwards is fine because nothing runs before a tick.
        Simulation::ScheduleCall(1.f)->Action = [&] { ran.push_back("1@" + std::to_string(frame)); };
        Simulation::ScheduleCall(0.5f)->Action = [&] { ran.push_back("0.5@" + std::to_string(frame)); };
        for (frame = 1; frame <= 4; ++frame)
            Frame(c.frame);
        EXPECT_EQ(ran, (std::vector<std::string>{"0.5@" + std::to_string(c.frameOfHalf),
                                                 "1@" + std::to_string(c.frameOfOne)}));
    }
}

TEST_F(SimulationTest, CallRescheduledFromItsOwnActionRunsAgainWithoutCleanup) {
    int runs = 0;
    auto call = Simulation::ScheduleCall(0.f);
    // The action keeps a plain pointer: a shared one stored inside the call it points to would
    // keep that call alive in a cycle. The local variable call keeps the object alive meanwhile.
    Simulation::Call* self = call.get();
    call->Action = [&runs, self] {
        if (++runs == 1) Simulation::Reschedule(*self, 1.f);
    };
    // The call runs at 0.1 and moves itself to 1.1, so one remains queued. At 0.6 it is not yet
    // due, and at 1.1 it runs for the second and last time.
    EXPECT_EQ(Frame(0.1f), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(call->IsTriggered);
    EXPECT_TRUE(static_cast<bool>(call->Action)) << "cleaned up although it was rescheduled";

    EXPECT_EQ(Frame(0.5f), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Frame(0.5f), 0);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(static_cast<bool>(call->Action)) << "the last run cleans up";
}

TEST_F(SimulationTest, CancelledCallIsDroppedUnrun) {
    int runs = 0;
    auto call = Simulation::ScheduleCall(0.2f);
    call->Action = [&runs] { ++runs; };
    call->Cancel();
    // The cancelled call leaves the queue when its time comes, so nothing remains, though its
    // action never ran.
    EXPECT_EQ(Frame(0.5f), 0);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(call->IsTriggered);
    EXPECT_FALSE(call->IsCanceled) << "Cleanup resets the flag";
}

TEST_F(SimulationTest, CallScheduledDuringTickRunsInTheSameTickWhenAlreadyDue) {
    std::vector<std::string> ran;
    // The clock stands at 1 throughout the tick. The call added with no delay is due at once and
    // runs in the same tick, while the one due at 1.1 stays queued and makes Tick return 1.
    Time::Advance(1.f);
    Simulation::ScheduleCall(0.f)->Action = [&] {
        ran.push_back("outer");
        Simulation::ScheduleCall(0.f)->Action = [&] { ran.push_back("now"); };
        Simulation::ScheduleCall(0.1f)->Action = [&] { ran.push_back("later"); };
    };
    EXPECT_EQ(Simulation::Tick(), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "now"}));
}

// A cached event class with the per-class hook.
class Ping : public Simulation::Event<Ping> {
public:
    // ShouldCache asks for the event to be put back into its class pool after a run, where New can
    // pick it up again.
    Ping() { ShouldCache = true; }
    void Execute() override { ++mRuns; }
    bool Precondition() override { return mAllowed; }
    int mRuns = 0;
    bool mAllowed = true;
};

TEST_F(SimulationTest, CachedEventRunsItsHookAndReturnsToItsPool) {
    std::vector<int> hookSaw;
    // The hook is static and shared by all Ping events, and it captures a local vector, so it must
    // be reset before the test ends.
    Simulation::Event<Ping>::OnExecute = [&](Ping& p) { hookSaw.push_back(p.mRuns); };
    auto ping = Simulation::Schedule<Ping>(0.f);
    Simulation::Tick();
    EXPECT_EQ(ping->mRuns, 1);
    // The hook saw a run count of 1, so it is called after Execute and not before it.
    EXPECT_EQ(hookSaw, (std::vector<int>{1}));
    EXPECT_EQ(Simulation::New<Ping>(), ping) << "the ran event is reused";

    ping->mAllowed = false;  // precondition fails: neither Execute nor the hook
    Simulation::Reschedule(ping, 0.f);
    Simulation::Tick();
    EXPECT_EQ(ping->mRuns, 1);
    EXPECT_EQ(hookSaw.size(), 1u);
    Simulation::Event<Ping>::OnExecute = nullptr;
}

class Orphan : public Simulation::Event<Orphan> {
public:
    Orphan() { ShouldCache = true; }
    void Execute() override {}
};

TEST_F(SimulationTest, CachingAnEventWhoseClassHasNoPoolLogs) {
    engine::LogCapture log;
    auto orphan = std::make_shared<Orphan>();  // never went through New, so no pool exists
    // Scheduling needs no pool; the missing one is noticed only when the event is to be returned
    // after its run.
    ASSERT_NE(Simulation::Reschedule(*orphan, 0.f), nullptr);
    Simulation::Tick();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No Pool for: Orphan"));

    // This object lives on the stack with no shared owner, so the queue cannot share ownership of
    // it. Reschedule refuses with null and logs the second error.
    Orphan unowned;
    EXPECT_EQ(Simulation::Reschedule(unowned, 0.f), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST_F(SimulationTest, CallWithArgsUnboxesItsArguments) {
    using Fn = std::function<void(int, const std::string&)>;
    std::vector<std::string> got;
    auto call = Simulation::Schedule<Simulation::CallWithArgs<Fn>>(0.f);
    call->Action = [&](int n, const std::string& s) { got.push_back(s + std::to_string(n)); };
    // The string is built explicitly because a bare literal would be boxed as a const char*, which
    // does not unbox as std::string.
    call->args = {7, std::string("x")};
    auto wrong = Simulation::Schedule<Simulation::CallWithArgs<Fn>>(0.f);
    wrong->Action = [&](int, const std::string&) { got.push_back("wrong"); };
    // The same two values in swapped order: unboxing fails, which logs one error and leaves the
    // action uncalled, without stopping the other event.
    wrong->args = {std::string("x"), 7};

    engine::LogCapture log;
    Simulation::Tick();
    EXPECT_EQ(got, (std::vector<std::string>{"x7"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(call->args.empty()) << "Cleanup clears the arguments";
}

struct Model {
    int mValue = 3;
};

TEST_F(SimulationTest, ModelsCanBeReadReplacedAndDestroyed) {
    // Nothing has been set yet, so the first request supplies a default model with value 3. After
    // DestroyModel, by contrast, a request returns null and does not create a new one.
    ASSERT_NE(Simulation::GetModel<Model>(), nullptr);
    EXPECT_EQ(Simulation::GetModel<Model>()->mValue, 3);
    Simulation::SetModel(std::make_unique<Model>(Model{9}));
    EXPECT_EQ(Simulation::GetModel<Model>()->mValue, 9);
    Simulation::DestroyModel<Model>();
    EXPECT_EQ(Simulation::GetModel<Model>(), nullptr);
}

}  // namespace
}  // namespace Brisk
