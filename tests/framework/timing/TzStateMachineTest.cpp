/*
 * Checks a component state machine that finds its handlers by names made of state and event, such
 * as Run_EnterState. SetCurrentState runs the old state's exit handler, then the new one's enter
 * handler, and notes the state it left and the time. StateUpdate runs the early hook, the state's
 * update handler and the late hook. Runner logs these calls in one list, so the tests compare
 * whole sequences.
 */
#include "framework/timing/TzStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace {

enum class Mode { Idle, Run, Jump };
// Shares the name and number of Mode::Idle, to show that the enum type is part of a state's
// identity.
enum class Other { Idle };

/// Idle has only an enter handler; Run has all three; Jump has none.
class Runner : public Brisk::TzStateMachine {
public:
    Runner() {
        RegisterState(Mode::Idle, "Idle");
        RegisterState(Mode::Run, "Run");
        RegisterState(Mode::Jump, "Jump");
        // Both Idle states are registered under the same text, so they share the handler
        // Idle_EnterState.
        RegisterState(Other::Idle, "Idle");
        RegisterHandler("Idle_EnterState", &Runner::Idle_EnterState);
        RegisterHandler("Run_EnterState", &Runner::Run_EnterState);
        RegisterHandler("Run_SuperUpdate", &Runner::Run_SuperUpdate);
        RegisterHandler("Run_ExitState", &Runner::Run_ExitState);
    }
    void EarlyGlobalSuperUpdate() override { calls.push_back("early"); }
    void LateGlobalSuperUpdate() override { calls.push_back("late"); }
    // Registers a handler after construction, for the test of when handlers are looked up.
    void AddJumpUpdate() { RegisterHandler("Jump_SuperUpdate", &Runner::Jump_SuperUpdate); }

    std::vector<std::string> calls;

private:
    void Idle_EnterState() { calls.push_back("Idle enter"); }
    void Run_EnterState() { calls.push_back("Run enter"); }
    void Run_SuperUpdate() { calls.push_back("Run update"); }
    void Run_ExitState() { calls.push_back("Run exit"); }
    void Jump_SuperUpdate() { calls.push_back("Jump update"); }
};

class TzStateMachineTest : public ::testing::Test {
protected:
    using Calls = std::vector<std::string>;
    engine::Engine mEngine;
    // Relies on mEngine being declared above it, since the object is created in that engine's
    // scene.
    Runner* mRunner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
};

TEST_F(TzStateMachineTest, WithoutAStateUpdateRunsOnlyTheGlobalHooks) {
    EXPECT_FALSE(mRunner->currentState());
    mRunner->StateUpdate();
    EXPECT_EQ(mRunner->calls, (Calls{"early", "late"}));
}

TEST_F(TzStateMachineTest, StateWithOnlyAnEnterHandler) {
    mRunner->SetCurrentState(Mode::Idle);
    mRunner->StateUpdate();
    mRunner->SetCurrentState(Mode::Jump);
    // Idle has no exit handler and Jump no enter handler, so the change logs nothing, yet the
    // current and last states still move on.
    EXPECT_EQ(mRunner->calls, (Calls{"Idle enter", "early", "late"}));
    EXPECT_TRUE(mRunner->IsInState(Mode::Jump));
    EXPECT_EQ(mRunner->lastState->name, "Idle");
}

TEST_F(TzStateMachineTest, LeavingRunsTheOldExitBeforeTheNewEnter) {
    mRunner->SetCurrentState(Mode::Run);
    mRunner->StateUpdate();
    // Moves the game clock on. Frames do not call StateUpdate by themselves, so the log holds just
    // the one update from the explicit call.
    mEngine.RunFrames(5, 0.1f);
    const float changedAt = static_cast<float>(engine::Time::GameTime());
    mRunner->SetCurrentState(Mode::Idle);
    EXPECT_EQ(mRunner->calls, (Calls{"Run enter", "early", "Run update", "late", "Run exit", "Idle enter"}));
    ASSERT_TRUE(mRunner->lastState);
    EXPECT_EQ(mRunner->lastState->value, static_cast<int>(Mode::Run));
    EXPECT_FLOAT_EQ(mRunner->timeEnteredState, changedAt);
    // Rules out that the check above merely compared zero with zero.
    EXPECT_GT(changedAt, 0.f);
}

TEST_F(TzStateMachineTest, OnlyTheVeryStateObjectHeldIsNoChange) {
    const Brisk::TzStateMachine::StatePtr run = mRunner->MakeState(Mode::Run);
    mRunner->SetCurrentState(run);
    // Emptied so that a real change would show by filling it again; setting the held object once
    // more must leave it empty.
    mRunner->lastState.reset();
    mRunner->SetCurrentState(run);
    EXPECT_EQ(mRunner->calls, (Calls{"Run enter"}));
    EXPECT_FALSE(mRunner->lastState);

    // An equal value in another object is a change: Run is left and entered again.
    mRunner->SetCurrentState(Mode::Run);
    EXPECT_EQ(mRunner->calls, (Calls{"Run enter", "Run exit", "Run enter"}));
    EXPECT_EQ(mRunner->lastState, run);

    // Other::Idle has the number of Mode::Idle and the same name, but it is another state.
    mRunner->SetCurrentState(Mode::Idle);
    mRunner->SetCurrentState(Other::Idle);
    EXPECT_TRUE(mRunner->IsInState(Other::Idle));
    EXPECT_FALSE(mRunner->IsInState(Mode::Idle));
    // The last three entries come from the two Idle changes: Run exit and Idle enter for
    // Mode::Idle, then a second Idle enter for Other::Idle, with no exit entry between them as
    // Idle has no such handler.
    EXPECT_EQ(mRunner->calls,
              (Calls{"Run enter", "Run exit", "Run enter", "Run exit", "Idle enter", "Idle enter"}));
}

TEST_F(TzStateMachineTest, HandlersAreLookedUpOncePerState) {
    // The first entry settles Jump's handlers, the missing ones included, so the one registered
    // next comes too late. Register handlers before their state is first entered.
    mRunner->SetCurrentState(Mode::Jump);
    mRunner->AddJumpUpdate();
    mRunner->SetCurrentState(Mode::Run);
    // Entering Jump again does not repeat the lookup.
    mRunner->SetCurrentState(Mode::Jump);
    // Drops the enter and exit entries of Run, so that only StateUpdate is compared.
    mRunner->calls.clear();
    mRunner->StateUpdate();
    // Jump's SuperUpdate was settled to do nothing on the first entry.
    EXPECT_EQ(mRunner->calls, (Calls{"early", "late"}));
}

}  // namespace
