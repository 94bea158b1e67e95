/*
 * Checks the event manager's contract: handlers are kept per event class, looked up by the
 * run-time class of the broadcast record, and called in the order they were added. Handlers may be
 * member functions, free functions or closures, and the tests cover adding, removing, broadcasting
 * again and throwing from inside a handler. Almost all tests append to one log and compare it
 * whole, so that both the set of calls and their order are checked. The manager's state is static,
 * which is why the fixture clears it around each test.
 */
#include "framework/messages/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/messages/KilnEvents.h"
#include "framework/messages/LogicEvents.h"
#include "framework/messages/UIEvents.h"

namespace Brisk {
namespace {

// A record derived from another record: dispatch must not reach the base record's listeners.
class LGCoinChangeDerived : public LGCoinChange {};

// A free function cannot capture anything, so it reaches the running test's log through this
// pointer. SetUp aims it at the fixture's log and TearDown resets it, so FreeCoinHandler may only
// run in between.
std::vector<std::string>* gLog = nullptr;
void FreeCoinHandler(const LGCoinChange&) {
    gLog->push_back("free");
}

// Has two handlers with the same signature, so that subscriptions can differ by method while
// sharing an owner. It holds the log by reference, so the log must outlive it.
class Listener {
public:
    explicit Listener(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {}
    void OnCoin(const LGCoinChange& e) { mLog.push_back(mName + ":" + std::to_string(int(e.mNewVal))); }
    void OnOtherCoin(const LGCoinChange&) { mLog.push_back(mName + ":other"); }

private:
    std::string mName;
    std::vector<std::string>& mLog;
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Clear();
        gLog = &mLog;
    }
    // By now the test's local listeners and captured variables are gone; clearing drops the
    // handlers that still refer to them before anything can broadcast again.
    void TearDown() override {
        EventManager::Clear();
        gLog = nullptr;
    }
    std::vector<std::string> mLog;
};

TEST_F(EventManagerTest, DispatchesByExactRunTimeClass) {
    Listener a("a", mLog);
    EventManager::AddListener<LGCoinChange>(&a, &Listener::OnCoin);
    auto onAny = EventManager::AddListener<GameEvent>([this](const GameEvent&) { mLog.push_back("base"); });

    LGCoinChange coin(5, 1, 4);
    // The static type is now GameEvent while the object remains an LGCoinChange, so only a lookup
    // by run-time class finds a's handler. The GameEvent listener must stay silent.
    const GameEvent& asBase = coin;
    EventManager::Broadcast(asBase);
    EXPECT_EQ(mLog, (std::vector<std::string>{"a:5"}));

    mLog.clear();
    // Neither the listener of the parent record nor the GameEvent listener may receive this one:
    // the class has to match exactly, not merely by inheritance.
    EventManager::Broadcast(LGCoinChangeDerived{});
    EventManager::Broadcast(LGCoinFly{});  // nobody listens
    EXPECT_TRUE(mLog.empty());
    EventManager::RemoveListener<GameEvent>(onAny);
}

TEST_F(EventManagerTest, SameHandlerTwiceIsOneSubscriptionForEveryKindOfHandler) {
    Listener a("a", mLog);
    struct Kind {
        const char* name;
        std::function<void()> add;
        std::function<void()> remove;
    };
    // Declared outside the table because its add and remove closures share it by reference:
    // removal needs the very handle that was added.
    EventManager::Listener<LGCoinChange> lambda;
    const Kind kinds[] = {
        {"member", [&] { EventManager::AddListener<LGCoinChange>(&a, &Listener::OnCoin); },
         [&] { EventManager::RemoveListener<LGCoinChange>(&a, &Listener::OnCoin); }},
        {"free", [] { EventManager::AddListener<LGCoinChange>(&FreeCoinHandler); },
         [] { EventManager::RemoveListener<LGCoinChange>(&FreeCoinHandler); }},
        {"lambda",
         [&] {
             // The first call creates the subscription and keeps its handle; the line after the
             // branch then adds that same handle again, so a repeated add is tested even within
             // one call.
             if (!lambda)
                 lambda = EventManager::AddListener<LGCoinChange>(
                     [&](const LGCoinChange&) { mLog.push_back("l"); });
             EventManager::AddListener<LGCoinChange>(lambda);
         },
         [&] { EventManager::RemoveListener<LGCoinChange>(lambda); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        mLog.clear();
        kind.add();
        kind.add();
        EventManager::Broadcast(LGCoinChange(7, 0, 7));
        EXPECT_EQ(mLog.size(), 1u);
        // The count shows that the duplicate was refused when it was added, and not just skipped
        // during dispatch. One remove must therefore be enough to bring it to 0.
        EXPECT_EQ(EventManager::ListenerCount<LGCoinChange>(), 1u);

        kind.remove();
        mLog.clear();
        EventManager::Broadcast(LGCoinChange(7, 0, 7));
        EXPECT_TRUE(mLog.empty());
        EXPECT_EQ(EventManager::ListenerCount<LGCoinChange>(), 0u);
    }
}

TEST_F(EventManagerTest, HandlersAreToldApartByOwnerAndMethodAndRunInAddOrder) {
    Listener a("a", mLog), b("b", mLog);
    // b is added before a, so the expected order follows the adding and not the names.
    EventManager::AddListener<LGCoinChange>(&b, &Listener::OnCoin);
    EventManager::AddListener<LGCoinChange>(&a, &Listener::OnCoin);
    EventManager::AddListener<LGCoinChange>(&a, &Listener::OnOtherCoin);
    EventManager::Broadcast(LGCoinChange(2, 0, 2));
    EXPECT_EQ(mLog, (std::vector<std::string>{"b:2", "a:2", "a:other"}));

    mLog.clear();
    // Only the pair of a and OnCoin is removed; a's other method stays subscribed.
    EventManager::RemoveListener<LGCoinChange>(&a, &Listener::OnCoin);
    EventManager::RemoveListener<LGCoinChange>(&a, &Listener::OnCoin);  // second removal: nothing
    EventManager::Broadcast(LGCoinChange(3, 0, 3));
    EXPECT_EQ(mLog, (std::vector<std::string>{"b:3", "a:other"}));
}

TEST_F(EventManagerTest, ChangesDuringDispatchApplyFromTheNextBroadcast) {
    Listener b("b", mLog), c("c", mLog);
    // The first broadcast still calls b, removed midway, and does not yet call c, giving "first",
    // "b:1". The second sees the changed list and gives "first", "c:2". The handler adds c again
    // then, but that is a duplicate.
    auto first = EventManager::AddListener<LGCoinChange>([&](const LGCoinChange&) {
        mLog.push_back("first");
        EventManager::RemoveListener<LGCoinChange>(&b, &Listener::OnCoin);
        EventManager::AddListener<LGCoinChange>(&c, &Listener::OnCoin);
    });
    EventManager::AddListener<LGCoinChange>(&b, &Listener::OnCoin);

    EventManager::Broadcast(LGCoinChange(1, 0, 1));
    EXPECT_EQ(mLog, (std::vector<std::string>{"first", "b:1"}));
    mLog.clear();
    EventManager::Broadcast(LGCoinChange(2, 0, 2));
    EXPECT_EQ(mLog, (std::vector<std::string>{"first", "c:2"}));
    EventManager::RemoveListener<LGCoinChange>(first);
}

TEST_F(EventManagerTest, HandlerRemovingItselfKeepsTheDispatchAlive) {
    // Declared first and captured by reference, because the handle exists only once AddListener
    // has returned, while the handler needs it later to remove itself.
    EventManager::Listener<LGEventGameSave> self;
    self = EventManager::AddListener<LGEventGameSave>([&](const LGEventGameSave&) {
        mLog.push_back("self");
        EventManager::RemoveListener<LGEventGameSave>(self);
    });
    auto after =
        EventManager::AddListener<LGEventGameSave>([&](const LGEventGameSave&) { mLog.push_back("after"); });
    EventManager::Broadcast(LGEventGameSave{});
    EventManager::Broadcast(LGEventGameSave{});
    // The first broadcast must still reach the handler behind the removed one; the second finds
    // only that handler, hence "after" twice.
    EXPECT_EQ(mLog, (std::vector<std::string>{"self", "after", "after"}));
    EventManager::RemoveListener<LGEventGameSave>(after);
}

TEST_F(EventManagerTest, NestedBroadcastRunsBeforeTheOuterDispatchContinues) {
    auto outer1 = EventManager::AddListener<LGEventAddHero>([&](const LGEventAddHero& e) {
        mLog.push_back("add1");
        // The inner event is delivered in full inside this call, before add2 runs. Its list {1, 2}
        // has two ids, so the inner handler logs "merge2" between "add1" and "add2".
        EventManager::Broadcast(LGEventMergeHero(e.mFactoryID, e.mHeroID, {1, 2}));
    });
    auto outer2 =
        EventManager::AddListener<LGEventAddHero>([&](const LGEventAddHero&) { mLog.push_back("add2"); });
    auto inner = EventManager::AddListener<LGEventMergeHero>(
        [&](const LGEventMergeHero& e) { mLog.push_back("merge" + std::to_string(e.mDelHeroIds.size())); });
    EventManager::Broadcast(LGEventAddHero(1, 9));
    EXPECT_EQ(mLog, (std::vector<std::string>{"add1", "merge2", "add2"}));
}

TEST_F(EventManagerTest, ThrowingHandlerEndsTheDispatch) {
    auto thrower = EventManager::AddListener<LGEventKillBoss>(
        [](const LGEventKillBoss&) { throw std::runtime_error("boom"); });
    auto later =
        EventManager::AddListener<LGEventKillBoss>([&](const LGEventKillBoss&) { mLog.push_back("later"); });
    // The exception reaches the caller of Broadcast, and handlers behind the thrower are skipped.
    EXPECT_THROW(EventManager::Broadcast(LGEventKillBoss{}), std::runtime_error);
    EXPECT_TRUE(mLog.empty());

    EventManager::RemoveListener<LGEventKillBoss>(thrower);
    // With the thrower removed, the next broadcast works as usual, so the exception has left the
    // manager usable.
    EventManager::Broadcast(LGEventKillBoss{});
    EXPECT_EQ(mLog, (std::vector<std::string>{"later"}));
}

// Neighbouring fields often share a type, so a swapped pair would still compile. Each record is
// given distinct values to make such a swap show up.
TEST_F(EventManagerTest, RecordConstructorsTakeFieldsInDeclarationOrder) {
    LGCoinChange coin(3, 2, 1);
    EXPECT_EQ(coin.mNewVal, 3);
    EXPECT_EQ(coin.mOldVal, 2);
    EXPECT_EQ(coin.mChangeVal, 1);
    LGEventEarnCoin earn(4, 5, 6.5);
    EXPECT_EQ(earn.mFactoryID, 4);
    EXPECT_EQ(earn.mTargetID, 5);
    EXPECT_EQ(earn.mCoin, 6.5);
    LGCoinFly fly(Kiln::CurrencyType::Diamond, {1, 2, 3}, 20);
    EXPECT_EQ(fly.mCurrencyType, Kiln::CurrencyType::Diamond);
    EXPECT_EQ(fly.mStart.z, 3.f);
    EXPECT_EQ(fly.mCount, 20);
    LGPlayTimeChange play(10, 1);
    EXPECT_EQ(play.mNewVal, 10);
    EXPECT_EQ(play.mChangeVal, 1);
    UIEventHeroSelected selected(7, 2);
    EXPECT_EQ(selected.mLevel, 7);
    EXPECT_EQ(selected.mIndex, 2);
    Kiln::LGEventReloadHero reload(1, 8);
    EXPECT_EQ(reload.mFactoryID, 1);
    EXPECT_EQ(reload.mHeroID, 8);
}

}  // namespace
}  // namespace Brisk
