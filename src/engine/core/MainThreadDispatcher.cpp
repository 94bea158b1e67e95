/*
 * Keeps one mutex-guarded queue of callbacks that Post fills from any thread and Drain empties in
 * order.
 */
#include "engine/core/MainThreadDispatcher.h"

namespace engine {

namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
    std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(action));
}

int MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(gMutex);
        // Swapping takes the batch out so the actions run without the lock; an action that calls
        // Post would otherwise deadlock.
        batch.swap(gQueue);
    }
    for (auto& action : batch)
        action();
    return static_cast<int>(batch.size());
}

std::size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(gMutex);
    return gQueue.size();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(gMutex);
    gQueue.clear();
}

}  // namespace engine
