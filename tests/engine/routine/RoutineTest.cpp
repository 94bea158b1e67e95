/*
 * Checks in which frame, and in what order, routines go on after each kind of wait, and what ends
 * them early. A test component supplies coroutines that log or count as they run. The fixture
 * gives each test a fresh engine that has already run frame 1, so a routine starts between frames
 * 1 and 2 unless the test runs more frames first. StartRoutine runs a body up to its first real
 * wait, and RunFrame carries it further. Expected frame numbers are absolute, so they shift if the
 * fixture runs more or fewer frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kDt = 0.1f;

// Records, for each wait kind, the frame in which the routine went on.
class Waiter : public Component {
public:
    std::vector<std::int64_t> resumedAt;
    bool flag = false;

    // Makes the one wait picked by kind, then notes the frame. A kind outside 0 to 5 matches no
    // case, so the frame is noted without waiting.
    Routine WaitKind(int kind) {
        switch (kind) {
            case 0:
                co_await NextFrame{};
                break;
            case 1:
                co_await WaitSeconds{0.25f};
                break;
            case 2:
                co_await WaitRealtime{0.25f};
                break;
            case 3:
                co_await EndOfFrame{};
                break;
            case 4:
                co_await WaitUntil{[this] { return flag; }};
                break;
            case 5:
                co_await WaitSeconds{0.f};
                break;
        }
        resumedAt.push_back(Time::FrameCount());
    }

    // The log is held by reference across the waits, so it must outlive the routine.
    Routine Child(std::vector<std::string>& log) {
        log.push_back("child start");
        co_await NextFrame{};
        co_await NextFrame{};
        log.push_back("child end");
    }

    Routine Parent(std::vector<std::string>& log) {
        log.push_back("parent start");
        co_await Child(log);
        log.push_back("parent after child @" + std::to_string(Time::FrameCount()));
    }

    // Waits for the end of three frames in a row.
    Routine EveryEnd() {
        for (int i = 0; i < 3; ++i) {
            co_await EndOfFrame{};
            resumedAt.push_back(Time::FrameCount());
        }
    }

    Routine Instant(std::vector<std::string>& log) {
        log.push_back("instant");
        co_return;
    }

    Routine ParentOfInstant(std::vector<std::string>& log) {
        co_await Instant(log);
        log.push_back("went on in frame " + std::to_string(Time::FrameCount()));
    }

    // Ticks once inside StartRoutine and once in each later frame, so a count is 1 plus the frames
    // run while it was alive. It has no end of its own: something must stop it.
    Routine Forever(int& ticks) {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }

    // The name is taken by value because a coroutine keeps its own copy of such a parameter; a
    // reference to a temporary string would dangle after the first wait.
    Routine WaitFor(RoutineHandle target, std::vector<std::string>& log, std::string name) {
        co_await WaitRoutine{target};
        log.push_back(name + " @" + std::to_string(Time::FrameCount()));
    }

    Routine StopsItself(int& ticks) {
        ++ticks;
        // The body is still running here, so it goes on to the wait below; the tick after that
        // wait is never reached.
        StopAllRoutines();
        co_await NextFrame{};
        ++ticks;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame count is static and would carry over from test to test; the expected frames
        // need it to start from zero.
        Time::Reset();
        engine = std::make_unique<Engine>();
        waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
        engine->RunFrame(kDt);  // frame 1: Start has run
    }
    void TearDown() override {
        engine.reset();
        Time::Reset();
    }
    std::unique_ptr<Engine> engine;
    Waiter* waiter = nullptr;
};

struct WaitCase {
    const char* name;
    int kind;
    float timeScale;
    std::int64_t expectedFrame;  // started between frame 1 and frame 2
    // GoogleTest finds this by argument-dependent lookup and prints a case by its name instead of
    // its bytes.
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineWaitKinds : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitKinds, ResumesInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    // At scale 0.5 a frame adds 0.05 s of game time, so the 0.25 s wait takes five frames, 2 to 6.
    Time::SetTimeScale(c.timeScale);
    waiter->StartRoutine(waiter->WaitKind(c.kind));
    EXPECT_TRUE(waiter->resumedAt.empty()) << "a wait never goes on within the call that started it";
    // Runs frames 2 to 7 at most, one beyond the latest expected frame, so a wait that does not
    // end fails below instead of hanging.
    for (int i = 0; i < 6 && waiter->resumedAt.empty(); ++i) {
        // Set between frames 3 and 4, so frame 4 is the first that can see it.
        if (c.kind == 4 && Time::FrameCount() == 3) waiter->flag = true;
        engine->RunFrame(kDt);
    }
    // This has to be an ASSERT: the next line reads element 0, which an empty vector lacks.
    ASSERT_EQ(waiter->resumedAt.size(), 1u);
    EXPECT_EQ(waiter->resumedAt[0], c.expectedFrame);
}

// Started after frame 1 (game time 0.1): 0.25 s is reached at 0.4 s = frame 4. Half time scale
// doubles it, but not for the real-time clock. End of frame is the end of the next frame to run.
INSTANTIATE_TEST_SUITE_P(Table, RoutineWaitKinds,
                         ::testing::Values(WaitCase{"NextFrame", 0, 1.f, 2}, WaitCase{"Seconds", 1, 1.f, 4},
                                           WaitCase{"SecondsHalfScale", 1, 0.5f, 6},
                                           WaitCase{"Realtime", 2, 1.f, 4},
                                           WaitCase{"RealtimeHalfScale", 2, 0.5f, 4},
                                           WaitCase{"EndOfFrame", 3, 1.f, 2}, WaitCase{"Until", 4, 1.f, 4},
                                           WaitCase{"ZeroSeconds", 5, 1.f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wait for the end of the frame begun at the end of a frame is for the end of the next one, also
// after frames in which nothing waited.
TEST_F(RoutineTest, EndOfFrameWaitsChainFrameAfterFrame) {
    // Frames 2 and 3 pass with nothing waiting, so the routine starts between frames 3 and 4 and
    // the first end it sees is that of frame 4.
    engine->RunFrames(2, kDt);
    waiter->StartRoutine(waiter->EveryEnd());
    engine->RunFrames(5, kDt);
    EXPECT_EQ(waiter->resumedAt, (std::vector<std::int64_t>{4, 5, 6}));
}

TEST_F(RoutineTest, WaitUntilThatAlreadyHoldsGoesOnAtOnce) {
    waiter->flag = true;
    // The condition already holds, so the wait does not suspend and the entry is made inside this
    // call, still in frame 1.
    waiter->StartRoutine(waiter->WaitKind(4));
    ASSERT_EQ(waiter->resumedAt.size(), 1u);
    EXPECT_EQ(waiter->resumedAt[0], 1);
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
    std::vector<std::string> log;
    waiter->StartRoutine(waiter->Parent(log));
    // The child's two waits end in frames 2 and 3. The parent goes on in frame 3 as well, losing
    // no frame to the hand-over.
    engine->RunFrames(3, kDt);
    EXPECT_EQ(
        log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child @3"}));
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceDoesNotWait) {
    std::vector<std::string> log;
    waiter->StartRoutine(waiter->ParentOfInstant(log));
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "went on in frame 1"}));
    EXPECT_EQ(RoutineScheduler::Instance().Count(), 0u);
}

TEST_F(RoutineTest, StopByHandleNameAndAll) {
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = waiter->StartRoutine(waiter->Forever(a), "a");
    waiter->StartRoutine(waiter->Forever(b), "b");
    waiter->StartRoutine(waiter->Forever(c), "c");
    // Each counter is 1 from its start and 2 after this frame. Then a is stopped, b gets one more
    // frame and c two, hence 2, 3 and 4.
    engine->RunFrame(kDt);
    waiter->StopRoutine(ha);
    engine->RunFrame(kDt);
    waiter->StopRoutine("b");
    engine->RunFrame(kDt);
    waiter->StopAllRoutines();
    engine->RunFrame(kDt);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 4);
    EXPECT_FALSE(RoutineScheduler::Instance().IsRunning(ha));
}

TEST_F(RoutineTest, WaitersOfOneRoutineGoOnInStartOrderUnlessStopped) {
    auto* other = GameObject::Create("other")->AddComponent<Waiter>();
    int ticks = 0;
    std::vector<std::string> log;
    RoutineHandle target = waiter->StartRoutine(waiter->Forever(ticks));
    other->StartRoutine(other->WaitFor(target, log, "first"));
    RoutineHandle stopped = waiter->StartRoutine(waiter->WaitFor(target, log, "stopped"));
    other->StartRoutine(other->WaitFor(target, log, "third"));
    engine->RunFrame(kDt);
    waiter->StopRoutine(stopped);
    // Stopping the target counts as its end for those waiting on it: they go on inside this call,
    // since the log is checked with no frame in between.
    waiter->StopRoutine(target);
    EXPECT_EQ(log, (std::vector<std::string>{"first @2", "third @2"}));
    EXPECT_EQ(RoutineScheduler::Instance().Count(), 0u);
}

TEST_F(RoutineTest, StoppingOneOwnerLeavesOthersRunning) {
    auto* other = GameObject::Create("other")->AddComponent<Waiter>();
    int mine = 0, theirs = 0, named = 0;
    // All three loops share a name, so a stop by name must also look at the owner. If it took the
    // first "loop" of any owner, named would run on to 3.
    waiter->StartRoutine(waiter->Forever(mine), "loop");
    other->StartRoutine(other->Forever(named), "loop");
    other->StartRoutine(other->Forever(theirs), "loop");
    other->StopRoutine("loop");  // the first of the owner's with that name
    waiter->StopAllRoutines();
    engine->RunFrames(2, kDt);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(named, 1);
    EXPECT_EQ(theirs, 3);
    GameObject::Destroy(&other->gameObject());
    engine->RunFrame(kDt);
    EXPECT_EQ(RoutineScheduler::Instance().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextWait) {
    int ticks = 0;
    waiter->StartRoutine(waiter->StopsItself(ticks));
    engine->RunFrames(3, kDt);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(RoutineScheduler::Instance().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    int ticks = 0;
    waiter->StartRoutine(waiter->Forever(ticks));
    engine->RunFrame(kDt);
    waiter->gameObject().SetActive(false);
    engine->RunFrames(2, kDt);
    EXPECT_EQ(ticks, 2);
    waiter->gameObject().SetActive(true);
    engine->RunFrame(kDt);
    EXPECT_EQ(ticks, 2) << "a reactivated object does not get its old routines back";

    // Starting anew works on the reactivated object and ticks at once, from 2 to 3. The owner is
    // destroyed before another frame can add to that.
    waiter->StartRoutine(waiter->Forever(ticks));
    GameObject::Destroy(&waiter->gameObject());
    engine->RunFrames(2, kDt);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(RoutineScheduler::Instance().Count(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsItsRoutines) {
    int ticks = 0;
    waiter->StartRoutine(waiter->Forever(ticks));
    // Unlike SetActive(false) on the object, this leaves the routine alone: 1 at the start plus
    // two frames makes 3.
    waiter->SetEnabled(false);
    engine->RunFrames(2, kDt);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace engine
