#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Moves work from other threads (ad network, web requests) onto the main thread.
/// Post is thread-safe; Drain runs on the main thread once per frame. Actions posted while
/// draining run in the next frame.
class MainThreadDispatcher {
public:
    static void Post(std::function<void()> action);
    /// Runs every action posted before this call, in posting order; returns how many ran.
    static int Drain();
    static std::size_t Pending();
    static void Clear();
};

}  // namespace engine
