#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A thread that runs posted tasks in order of their due time (then posting order): the
/// desktop's stand-in for a phone's UI thread and its SDK threads. Stopping drops what is left.
class DesktopLooper {
public:
    DesktopLooper();
    ~DesktopLooper();
    DesktopLooper(const DesktopLooper&) = delete;
    DesktopLooper& operator=(const DesktopLooper&) = delete;

    /// Runs `task` on the looper after `delaySeconds` of real time (0: as soon as it is free).
    void Post(std::function<void()> task, double delaySeconds = 0.0);
    /// Joins the thread; tasks not yet run are dropped. Safe to call twice.
    void Stop();
    /// Waits up to `timeoutSeconds` of real time until no task is running or due; false on
    /// timeout. Tests settle the phone's thread with it before the next frame.
    bool WaitIdle(double timeoutSeconds);
    bool IsCurrentThread() const { return std::this_thread::get_id() == mThread.get_id(); }
    std::thread::id threadId() const { return mThread.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Task {
        Clock::time_point due;
        std::uint64_t order;
        std::function<void()> run;
    };
    void Loop();
    /// Removes and returns the first due task; waits on `lock` until one is due or stopping.
    bool NextTask(std::unique_lock<std::mutex>& lock, std::function<void()>& out);

    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    bool mRunning = false;     // a task is running now
    std::vector<Task> mTasks;  // a heap ordered by (due, order)
    std::uint64_t mNextOrder = 0;
    bool mStopping = false;
    std::thread mThread;
};

}  // namespace engine
