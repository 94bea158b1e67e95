#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {
namespace {

using IntSignal = Signal<int>;

// Both ways of emitting call the handlers as connected when the call began: a handler that
// disconnects a later one, or connects a new one, changes only the next call.
TEST(Signal, EachEmitCallsTheHandlersConnectedWhenItBegan) {
    struct Case {
        const char* name;
        std::function<void(const IntSignal&, int)> emit;
    };
    const Case cases[] = {
        {"Emit", [](const IntSignal& s, int v) { s.Emit(v); }},
        {"EmitKept", [](const IntSignal& s, int v) { s.EmitKept(v); }},
    };
    for (const Case& c : cases) {
        IntSignal signal;
        std::vector<std::string> calls;
        IntSignal::Token second = 0;
        signal.Connect([&](int v) {
            calls.push_back("first " + std::to_string(v));
            signal.Disconnect(second);
            signal.Connect([&](int w) { calls.push_back("added " + std::to_string(w)); });
        });
        second = signal.Connect([&](int v) { calls.push_back("second " + std::to_string(v)); });
        c.emit(signal, 1);
        EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"})) << c.name;
        calls.clear();
        c.emit(signal, 2);
        EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"})) << c.name;
    }
}

// A handler may emit the same signal again: the inner call runs in full and the outer one then
// goes on with its own handlers.
TEST(Signal, EmitKeptMayBeCalledAgainFromAHandler) {
    IntSignal signal;
    std::vector<int> seen;
    signal.Connect([&](int v) {
        seen.push_back(v);
        if (v > 0) signal.EmitKept(v - 1);
    });
    signal.Connect([&](int v) { seen.push_back(100 + v); });
    signal.EmitKept(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, 100, 101, 102}));
}

}  // namespace
}  // namespace engine
