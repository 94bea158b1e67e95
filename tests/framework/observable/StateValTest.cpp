/*
 * Checks a lazily computed value that caches the result of its expression and recomputes when a
 * source it observes reports a change. The first Val() computes and runs the init callback, in
 * which the fixture attaches a Subject and a Signal. From then on a notification recomputes at
 * once and is passed to registered observers, while reads use the cache unless the value was built
 * as forced. Counters tell a cached read from a fresh one.
 */
#include "framework/observable/StateVal.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "framework/observable/Subject.h"

namespace Brisk {
namespace {

class CountingObserver : public Observer {
public:
    void ReCompute() override { ++mCount; }
    int mCount = 0;
};

// A value bound to a counting expression, wired to its sources on first read.
class StateValTest : public ::testing::Test {
protected:
    void SetUp() override {
        mValue
            .BindExpr([this] {
                ++mComputes;
                return mSource * 2.0;
            })
            .BindInted([this] {
                ++mInits;
                mValue.Observe(mSubject).Observe(mKeyChanged);
            });
        mValue.Register(&mDownstream);
    }

    double mSource = 1.0;
    int mComputes = 0;
    int mInits = 0;
    Subject mSubject;
    engine::Signal<> mKeyChanged;
    CountingObserver mDownstream;
    // Declared last so that it is destroyed first, while the sources it observes and its
    // downstream observer still exist.
    StateVal<double> mValue;
};

TEST_F(StateValTest, FirstReadComputesOnceAndWiresTheSources) {
    mSubject.Notify();  // not read yet: nothing is observed
    EXPECT_EQ(mComputes, 0);
    EXPECT_EQ(mValue.Val(), 2.0);
    EXPECT_EQ(mValue.Val(), 2.0);
    EXPECT_EQ(mComputes, 1);
    EXPECT_EQ(mInits, 1);
}

TEST_F(StateValTest, EverySourceChangeRecomputesOnceAndNotifiesEvenWhenUnchanged) {
    mValue.Val();
    // Taken after the first read, so whatever that read sent downstream is left out of the count.
    const int downstreamAfterInit = mDownstream.mCount;
    mSubject.Notify();
    mKeyChanged.Emit();
    // One compute for the first read, one for the subject and one for the signal.
    EXPECT_EQ(mComputes, 3);
    EXPECT_EQ(mDownstream.mCount, downstreamAfterInit + 2) << "same value still notifies";

    mSource = 5.0;
    mKeyChanged.Emit();
    EXPECT_EQ(mValue.Val(), 10.0);
    EXPECT_EQ(mComputes, 4) << "reads between changes use the cache";
}

TEST_F(StateValTest, ObservingTheSameSubjectTwiceRecomputesTwice) {
    mValue.Val();
    // The init callback has already observed mSubject. Registrations are not merged, so one Notify
    // now arrives twice.
    mValue.Observe(mSubject);
    const int before = mComputes;
    mSubject.Notify();
    EXPECT_EQ(mComputes - before, 2);
}

TEST_F(StateValTest, DisposeStopsRecomputingKeepsTheValueAndLogs) {
    mValue.Val();
    mValue.Observe(mSubject);
    engine::LogCapture log;
    mValue.Dispose();
    // The log counts registrations and not distinct sources: the one subject was observed twice,
    // the signal once.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Info, "Dispose StateVal mObserveredSubjects:2,mObserveredEvents:1"));
    EXPECT_TRUE(mSubject.mObservers.empty());

    mSource = 7.0;
    mSubject.Notify();
    mKeyChanged.Emit();
    // Only the first read computed. The value stays 2 although the source, now 7, would give 14.
    EXPECT_EQ(mComputes, 1);
    EXPECT_EQ(mValue.Val(), 2.0);
}

TEST_F(StateValTest, ChainedValuesPropagateDepthFirst) {
    mValue.Val();
    StateVal<double> doubled;
    doubled.BindExpr([this] { return mValue.Val() * 10.0; }).BindInted([&] { doubled.Observe(mValue); });
    EXPECT_EQ(doubled.Val(), 20.0);
    mSource = 3.0;
    // mValue must hold its new result before doubled is told, since doubled's expression reads it:
    // 3 gives 6, then 60.
    mSubject.Notify();
    EXPECT_EQ(doubled.Val(), 60.0);
}

TEST(StateValStandaloneTest, UnboundForcedAndDestroyedValues) {
    StateVal<double> unbound;
    // With no expression bound, a read gives the default value.
    EXPECT_EQ(unbound.Val(), 0.0);

    int computes = 0;
    StateVal<int> forced(true);
    forced.BindExpr([&] { return ++computes; });
    EXPECT_EQ(forced.Val(), 2) << "init computes, then the forced read computes again";
    EXPECT_EQ(forced.Val(), 3);

    Subject subject;
    engine::Signal<> changed;
    {
        // Leaving the scope must detach the value from both sources, as they outlive it.
        StateVal<int> shortLived;
        shortLived.Observe(subject).Observe(changed);
    }
    EXPECT_TRUE(subject.mObservers.empty());
    EXPECT_TRUE(changed.Empty());
    subject.Notify();  // must not reach the destroyed value
}

}  // namespace
}  // namespace Brisk
