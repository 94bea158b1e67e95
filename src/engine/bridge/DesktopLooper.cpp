/*
 * Runs posted tasks one at a time on its own thread, in order of due time. Post pushes onto a heap
 * and wakes the thread, where Loop takes tasks from NextTask and runs them with the mutex
 * released. Stop ends the loop and discards what has not run, and WaitIdle lets another thread
 * wait until nothing is due.
 */
#include "engine/bridge/DesktopLooper.h"

#include <algorithm>

namespace engine {

namespace {
struct Later {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        // The standard heap keeps its greatest element in front, so the comparison is reversed to
        // bring the earliest task there. Equal due times run in posting order.
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};
}  // namespace

DesktopLooper::DesktopLooper() : mThread([this] { Loop(); }) {}

DesktopLooper::~DesktopLooper() {
    Stop();
}

void DesktopLooper::Post(std::function<void()> task, double delaySeconds) {
    const auto delay =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
    {
        std::lock_guard lock(mMutex);
        if (mStopping) return;
        mTasks.push_back({Clock::now() + delay, mNextOrder++, std::move(task)});
        std::push_heap(mTasks.begin(), mTasks.end(), Later{});
    }
    mWake.notify_one();
}

void DesktopLooper::Stop() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_one();
    // A task may call Stop itself, and a thread cannot join itself. The loop then ends once that
    // task returns.
    if (mThread.joinable() && !IsCurrentThread()) mThread.join();
    std::lock_guard lock(mMutex);
    mTasks.clear();
}

bool DesktopLooper::WaitIdle(double timeoutSeconds) {
    std::unique_lock lock(mMutex);
    return mIdle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [this] {
        // A task due later does not count as work, so a pending delay does not hold up the wait.
        return mStopping || (!mRunning && (mTasks.empty() || mTasks.front().due > Clock::now()));
    });
}

bool DesktopLooper::NextTask(std::unique_lock<std::mutex>& lock, std::function<void()>& out) {
    // Each wait is followed by a fresh look at the heap, since an earlier task or Stop may have
    // caused the wake-up.
    while (!mStopping) {
        if (mTasks.empty()) {
            mWake.wait(lock);
            continue;
        }
        const Clock::time_point due = mTasks.front().due;
        if (Clock::now() < due) {
            mWake.wait_until(lock, due);
            continue;
        }
        std::pop_heap(mTasks.begin(), mTasks.end(), Later{});
        out = std::move(mTasks.back().run);
        mTasks.pop_back();
        return true;
    }
    return false;
}

void DesktopLooper::Loop() {
    std::unique_lock lock(mMutex);
    std::function<void()> task;
    while (NextTask(lock, task)) {
        mRunning = true;
        // Released so that the task can call Post; mRunning tells WaitIdle that work is still
        // going on.
        lock.unlock();
        task();
        task = nullptr;  // its captures go before the next wait
        lock.lock();
        mRunning = false;
        mIdle.notify_all();
    }
    mIdle.notify_all();
}

}  // namespace engine
