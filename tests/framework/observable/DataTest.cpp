/*
 * Exercises IntData and FloatData through their typed methods and through the GenericData
 * interface, which carries values as std::any. The tests follow a write from SetValue to the
 * subscribers: immediate ones run inside the call, deferred ones wait for Simulation::Tick.
 * Recorder turns a notification into a string in mSeen, so the comparisons check order as well as
 * values. Simulation, Time and Application hold static state shared between tests, so the fixture
 * clears them before and after each one.
 */
#include "framework/observable/Data.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/messages/Simulation.h"
#include "framework/observable/DataOperator.h"
#include "framework/observable/FloatData.h"
#include "framework/observable/IntData.h"

namespace Brisk {
namespace {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Simulation::Clear();
        engine::Time::Reset();
        engine::Application::Reset();
    }
    IntData::Action Recorder(const char* name) {
        // The lambda keeps the name pointer and the fixture, so pass a string literal and don't
        // let the action run after the test has ended.
        return IntData::Action::Lambda(
            [this, name](const int& v) { mSeen.push_back(name + std::to_string(v)); });
    }
    std::vector<std::string> mSeen;
};

TEST_F(DataTest, ImmediateSubscribersRunAtOnceAndDeferredOnTheNextTick) {
    IntData data;
    data.SubscribeImmediate(Recorder("now"));
    data.Subscribe(Recorder("later"));

    data.SetValue(1);
    data.SetValue(2);
    data.SetValue(2);  // unchanged: no trigger
    EXPECT_EQ(mSeen, (std::vector<std::string>{"now1", "now2"}));
    // A deferred call carries the value of its own write: later1 is still delivered although the
    // data already holds 2.
    Simulation::Tick();
    EXPECT_EQ(mSeen, (std::vector<std::string>{"now1", "now2", "later1", "later2"}));

    mSeen.clear();
    // Sends the current value, 2, again to both kinds of subscriber although nothing changed.
    data.TriggerUpdate();
    Simulation::Tick();
    EXPECT_EQ(mSeen, (std::vector<std::string>{"now2", "later2"}));
    EXPECT_EQ(data.actions.size(), 2u) << "freed slots are reused";
}

TEST_F(DataTest, SilentSubscriberIsSkippedBothWays) {
    IntData data;
    // Kept in a variable because the same action goes to both subscriptions and then to SetValue,
    // which leaves out the immediate and the deferred one alike.
    auto silent = Recorder("silent");
    data.SubscribeImmediate(silent);
    data.Subscribe(silent);
    data.Subscribe(Recorder("other"));
    data.SetValue(4, silent);
    Simulation::Tick();
    EXPECT_EQ(mSeen, (std::vector<std::string>{"other4"}));

    // The untyped path maps the caller's action to its wrapper.
    mSeen.clear();
    GenericData& generic = data;
    auto untyped = GenericData::AnyAction::Lambda(
        [this](const std::any& v) { mSeen.push_back("any" + std::to_string(std::any_cast<int>(v))); });
    generic.SubscribeImmediate(untyped, false);
    // The untyped action is skipped and the typed immediate one still runs. The deferred
    // subscribers add nothing to mSeen here because no tick follows.
    EXPECT_TRUE(generic.SetValueSilent(std::any(5), untyped));
    EXPECT_EQ(mSeen, (std::vector<std::string>{"silent5"}));
    generic.SetValue(std::any(6));
    // The untyped action subscribed last, so its entry is the last one; after Unsubscribe the last
    // entry comes from the typed subscriber again.
    EXPECT_EQ(mSeen.back(), "any6");
    generic.Unsubscribe(untyped);
    generic.SetValue(std::any(7));
    EXPECT_EQ(mSeen.back(), "silent7");
}

TEST_F(DataTest, SubscribingTwiceOrWithInitialCallAndWrongTypedValues) {
    IntData data(3);
    auto a = Recorder("a");
    data.SubscribeImmediate(a, true);
    data.SubscribeImmediate(a, true);
    EXPECT_EQ(mSeen, (std::vector<std::string>{"a3"})) << "a second subscribe of the same action is a no-op";
    mSeen.clear();
    data.SetValue(4);
    EXPECT_EQ(mSeen, (std::vector<std::string>{"a4"}));

    GenericData& generic = data;
    // The held type must be exactly int: neither the text "4" nor the float 4.0 is converted, and
    // a refused write returns false.
    EXPECT_FALSE(generic.SetValue(std::any(std::string("4"))));
    EXPECT_FALSE(generic.SetValue(std::any(4.0f)));
    EXPECT_EQ(data.Value(), 4);
    EXPECT_EQ(generic.GetValueType(), std::type_index(typeid(int)));
}

TEST_F(DataTest, QuitHookRestoresTheDefaultOnlyAfterEnable) {
    FloatData enabled(1.5f), plain(1.5f);
    enabled.OnEnable();
    // Enabling twice must not add a second quit handler. The count of 1 below shows that, and also
    // that plain, which was never enabled, added none.
    enabled.OnEnable();
    enabled.SetValue(9.f);
    plain.SetValue(9.f);
    engine::Application::NotifyQuitting();
    EXPECT_EQ(enabled.Value(), 1.5f);
    EXPECT_EQ(plain.Value(), 9.f);
    EXPECT_EQ(engine::Application::OnQuitting().Count(), 1u);

    // Makes 9 the default, so the later return from 2 gives 9 and not the 1.5 from the
    // constructor.
    plain.SetCurrentValueAsDefault();
    plain.SetValue(2.f);
    plain.SetDefaultValueAsValue();
    EXPECT_EQ(plain.Value(), 9.f);
}

// Records the ints it is sent. The any_cast throws for another held type, so attach it to int data
// only; mType starts as void so that a call to Init shows.
class Mirror : public DataOperator {
public:
    void Init(std::type_index type) override { mType = type; }
    void OnValueUpdate(const std::any& value, std::type_index) override {
        mSeen.push_back(std::any_cast<int>(value));
    }
    std::type_index mType = typeid(void);
    std::vector<int> mSeen;
};

TEST_F(DataTest, OperatorSeesEveryValueAndCanWriteBack) {
    IntData data(2);
    Mirror mirror;
    // Attaching calls Init with the value type and sends the current value, 2, at once, before any
    // write.
    data.AddOperator(mirror);
    EXPECT_EQ(mirror.mType, std::type_index(typeid(int)));
    EXPECT_EQ(mirror.mSeen, (std::vector<int>{2}));
    data.SetValue(5);
    // The write goes through the data, so the operator is told of its own 8 as well.
    mirror.valueOperation(std::any(8));
    EXPECT_EQ(data.Value(), 8);
    EXPECT_EQ(mirror.mSeen, (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(data.operators.size(), 1u);
}

TEST_F(DataTest, PendingDeferredCallOfADestroyedAssetDoesNotRun) {
    auto data = std::make_unique<IntData>();
    data->Subscribe(Recorder("later"));
    data->SetValue(1);
    // The call queued by SetValue is still pending here, and the tick must drop it instead of
    // running it for a destroyed object.
    data.reset();
    Simulation::Tick();
    EXPECT_TRUE(mSeen.empty());
}

}  // namespace
}  // namespace Brisk
