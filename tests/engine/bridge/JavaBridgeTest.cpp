/*
 * Tests the C++ side of the Java bridge on the desktop, where a backend simulates Java classes
 * with lambdas. The fixture registers two such classes, installs the backend, and then makes calls
 * through JavaObject, JavaClass and JavaProxy as engine code would. Failures come back as an error
 * string in the result, and calls are written to a journal the tests can read. Work posted to the
 * UI thread runs on a looper thread, so those tests share data under a mutex and wait for a signal
 * with a time limit.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/AndroidUiThread.h"
#include "engine/bridge/DesktopJavaBackend.h"
#include "engine/bridge/JavaClass.h"
#include "engine/bridge/JavaObject.h"
#include "engine/bridge/JavaProxy.h"

namespace engine {
namespace {

// The state behind one simulated test.Counter object. It shares ownership of the listener, so the
// proxy stays alive after the call that set it.
struct Counter {
    int value = 0;
    std::shared_ptr<JavaProxy> listener;
};

/// Waits (bounded) until `done` holds; the bridge's threads report through `mutex`/`wake`.
struct Signalled {
    // Code that changes what `done` reads must hold this mutex, since the condition is evaluated
    // with it locked.
    std::mutex mutex;
    std::condition_variable wake;
    bool WaitFor(const std::function<bool()>& done) {
        std::unique_lock lock(mutex);
        // The condition is tested before the first wait, so a signal sent earlier is not lost.
        // After 5 seconds the result is whatever the condition says at that point.
        return wake.wait_for(lock, std::chrono::seconds(5), done);
    }
};

class JavaBridgeTest : public ::testing::Test {
protected:
    // The raw pointer is taken before ownership moves to the bridge, because the tests still need
    // the backend for its journal and UI thread. The classes are registered before it is
    // installed, so no call can arrive ahead of them.
    void SetUp() override {
        auto backend = std::make_unique<DesktopJavaBackend>();
        sim = backend.get();
        RegisterCounter();
        RegisterActivity();
        JavaBridge::SetBackend(std::move(backend));
    }
    void TearDown() override { JavaBridge::SetBackend(nullptr); }

    // "test.Counter": new Counter(start), add(n) -> value, self() -> this, setListener(proxy),
    // fire(name, arg) -> what the listener's method answered; static of(start), field ZERO.
    void RegisterCounter() {
        SimClass& c = sim->Register("test.Counter");
        DesktopJavaBackend* backend = sim;
        // Used by both the constructor and the static "of". Each call makes a new shared state,
        // which is what keeps the values of two counters apart.
        auto make = [backend](int start) {
            auto state = std::make_shared<Counter>();
            state->value = start;
            return backend->Make("test.Counter", state);
        };
        c.constructor = [make](const JavaArgs& a) {
            // Called without arguments, the constructor starts at 0. The second member of
            // JavaResult is the error text, and leaving it empty marks success.
            return JavaResult{make(a.empty() ? 0 : a[0].AsInt()), {}};
        };
        c.statics["of"] = [make](const JavaArgs& a) { return JavaResult{make(a.at(0).AsInt()), {}}; };
        c.fields["ZERO"] = [] { return JavaValue(0); };
        c.methods["add"] = [](const JavaObject& self, const JavaArgs& a) {
            auto state = SimStateOf<Counter>(self);
            state->value += a.at(0).AsInt();
            return JavaResult{state->value, {}};
        };
        c.methods["self"] = [](const JavaObject& self, const JavaArgs&) { return JavaResult{self, {}}; };
        c.methods["setListener"] = [](const JavaObject& self, const JavaArgs& a) {
            SimStateOf<Counter>(self)->listener = a.at(0).AsProxy();
            return JavaResult{};
        };
        // Passes the name on to the stored listener and returns its answer directly, so the
        // handler has finished by the time the call returns. A listener must have been set
        // beforehand.
        c.methods["fire"] = [](const JavaObject& self, const JavaArgs& a) {
            return JavaResult{SimStateOf<Counter>(self)->listener->Invoke(a.at(0).AsString(), {a.at(1)}), {}};
        };
    }

    // "test.Activity": runOnUiThread(runnable) runs it on the desktop UI thread.
    void RegisterActivity() {
        SimClass& c = sim->Register("test.Activity");
        DesktopJavaBackend* backend = sim;
        c.constructor = [backend](const JavaArgs&) {
            return JavaResult{backend->Make("test.Activity", std::make_shared<int>(0)), {}};
        };
        c.methods["runOnUiThread"] = [backend](const JavaObject&, const JavaArgs& a) {
            // The lambda holds its own share of the proxy, which keeps it alive until the UI
            // thread gets round to running it.
            std::shared_ptr<JavaProxy> runnable = a.at(0).AsProxy();
            backend->uiThread().Post([runnable] { runnable->Invoke("run"); });
            return JavaResult{};
        };
    }

    // Borrowed: the bridge owns the backend once SetUp is done, and TearDown replaces it, so this
    // must not be used after that.
    DesktopJavaBackend* sim = nullptr;
};

TEST_F(JavaBridgeTest, CallsReachTheirClassOrFailAsValues) {
    JavaObject counter = JavaObject::New("test.Counter", {5}).value.AsObject();
    ASSERT_TRUE(counter);
    JavaClass klass("test.Counter");
    JavaClass missing("test.Missing");
    JavaObject none;
    struct Case {
        const char* what;
        std::function<JavaResult()> call;
        int value;
        const char* error;  // a fragment of the error, or "" for success
    };
    // The rows run in order on one counter that starts at 5: adding 3 gives 8, adding 2 then gives
    // 10. Swapping or removing one of these rows changes the expected values. The static "of" row
    // works on a new object, 40 + 2 = 42, and leaves the first counter alone.
    const Case cases[] = {
        {"instance method", [&] { return counter.Call("add", {3}); }, 8, ""},
        {"state kept per object", [&] { return counter.Call("add", {2}); }, 10, ""},
        {"static field", [&] { return klass.GetStatic("ZERO"); }, 0, ""},
        {"static returns a new object",
         [&] { return klass.CallStatic("of", {40}).value.AsObject().Call("add", {2}); }, 42, ""},
        {"unknown method", [&] { return counter.Call("sub", {1}); }, 0, "no method test.Counter.sub"},
        {"unknown static", [&] { return klass.CallStatic("nope"); }, 0, "no static method"},
        {"unknown field", [&] { return klass.GetStatic("ONE"); }, 0, "no static field"},
        {"unknown class", [&] { return missing.CallStatic("of", {1}); }, 0, "class not found: test.Missing"},
        {"unknown class constructed", [&] { return JavaObject::New("test.Missing"); }, 0, "class not found"},
        {"call on null", [&] { return none.Call("add", {1}); }, 0, "null object"},
    };
    for (const Case& c : cases) {
        JavaResult r = c.call();
        // An empty fragment marks a row that should succeed. It has to be handled apart, because a
        // search for an empty string succeeds in any text.
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(r.ok()) << c.what << ": " << r.error;
            EXPECT_EQ(r.value.AsInt(), c.value) << c.what;
        } else {
            EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
        }
    }
}

TEST_F(JavaBridgeTest, AMethodHandsItsOwnObjectBackAndDisposeLetsGo) {
    JavaObject counter = JavaObject::New("test.Counter").value.AsObject();
    JavaObject same = counter.Call("self").value.AsObject();
    EXPECT_EQ(same, counter);
    counter.Dispose();
    // The other handle still holds the object; the disposed one is null.
    EXPECT_FALSE(counter.Call("add", {1}).ok());
    // The counter began at 0, so a result of 1 also shows that the failed call through the
    // disposed handle added nothing.
    EXPECT_EQ(same.Call("add", {1}).value.AsInt(), 1);
}

TEST_F(JavaBridgeTest, EveryCallIsJournalledWithItsArguments) {
    JavaObject counter = JavaObject::New("test.Counter", {1}).value.AsObject();
    // A 64-bit argument is journalled as a plain number, just like an int.
    counter.Call("add", {std::int64_t{2}});
    JavaClass("test.Counter").GetStatic("ZERO");
    counter.Call("setListener", {std::make_shared<JavaProxy>("a.b.Listener")});
    // This proxy has no handlers, yet the call still appears in the journal.
    counter.Call("fire", {"x", true});
    // Class names are written without their package, strings in quotes, and a proxy by its short
    // interface name. The comparison covers the whole journal, so an extra entry would fail it
    // too.
    const std::vector<std::string> expected = {
        "new Counter(1)",
        "Counter.add(2)",
        "Counter.ZERO",
        "Counter.setListener(proxy Listener)",
        "Counter.fire(\"x\", true)",
    };
    EXPECT_EQ(sim->Journal(), expected);
}

TEST_F(JavaBridgeTest, ProxyMethodsAreDispatchedByName) {
    JavaObject counter = JavaObject::New("test.Counter").value.AsObject();
    auto listener = std::make_shared<JavaProxy>("test.Listener");
    std::vector<std::string> heard;
    listener->On("onReady", [&](const JavaArgs& a) {
        heard.push_back("ready " + a.at(0).AsString());
        return JavaValue(7);
    });
    listener->On("onClose", [&](const JavaArgs& a) {
        heard.push_back("close " + std::to_string(a.at(0).AsInt()));
        return JavaValue();
    });
    // The handlers write to `heard` without a lock because "fire" runs them on the calling thread
    // before it returns.
    counter.Call("setListener", {listener});
    EXPECT_EQ(counter.Call("fire", {"onReady", "now"}).value.AsInt(), 7);
    EXPECT_TRUE(counter.Call("fire", {"onClose", 3}).value.IsNull());
    // A method the proxy does not implement answers null and runs nothing.
    EXPECT_TRUE(counter.Call("fire", {"onShow", 1}).value.IsNull());
    EXPECT_EQ(heard, (std::vector<std::string>{"ready now", "close 3"}));
}

TEST_F(JavaBridgeTest, RunOnUiThreadRunsLaterOnAnotherThreadInOrder) {
    JavaObject activity = JavaObject::New("test.Activity").value.AsObject();
    Signalled signal;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 3; ++i) {
        // A good result here means the work was accepted, not that it has run. The index is copied
        // because the loop moves on, while the other locals are captured by reference and are
        // waited for below.
        ASSERT_TRUE(RunOnUiThread(activity, [&, i] {
                        std::lock_guard lock(signal.mutex);
                        order.push_back(i);
                        threads.push_back(std::this_thread::get_id());
                        signal.wake.notify_all();
                    }).ok());
    }
    ASSERT_TRUE(signal.WaitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (std::thread::id id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        // Besides not being the test's own thread, it must be the one the backend names as its UI
        // thread.
        EXPECT_EQ(id, sim->uiThread().threadId());
    }
}

TEST(DesktopLooperTest, RunsByDueTimeAndDropsWhatIsLeftOnStop) {
    Signalled signal;
    std::vector<int> order;
    // Builds a task that records its number. The number is copied into the task, since the
    // parameter is gone by the time the looper runs it.
    auto record = [&](int i) {
        return [&, i] {
            std::lock_guard lock(signal.mutex);
            order.push_back(i);
            signal.wake.notify_all();
        };
    };
    // Atomic because the looper's thread would be the one to write it.
    std::atomic<bool> lateRan = false;
    {
        DesktopLooper looper;
        // Posted first but due 0.05 s later, so it should run after the two tasks that have no
        // delay, giving 0, 1, 2.
        looper.Post(record(2), 0.05);
        looper.Post(record(0));
        looper.Post(record(1));
        // Due long after the 5-second limit of the wait, so it is still pending when Stop is
        // called and must be dropped.
        looper.Post([&] { lateRan = true; }, 60.0);
        ASSERT_TRUE(signal.WaitFor([&] { return order.size() == 3; }));
        looper.Stop();
        looper.Post(record(9));  // after Stop: dropped
    }
    // Checked after the looper has gone out of scope; both the task left pending and the one
    // posted after Stop must be missing.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(lateRan);
}

TEST(JavaBridgeWithoutBackend, EveryCallFails) {
    // Clears the backend explicitly, so the result does not depend on which tests ran before.
    // Construction and static access should then both report the same error as a value.
    JavaBridge::SetBackend(nullptr);
    EXPECT_EQ(JavaObject::New("any.Class").error, "no Java backend");
    EXPECT_EQ(JavaClass("any.Class").GetStatic("x").error, "no Java backend");
}

}  // namespace
}  // namespace engine
