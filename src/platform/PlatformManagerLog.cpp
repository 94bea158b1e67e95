#include <ctime>

#include "engine/core/MainThreadDispatcher.h"
#include "platform/PlatformManager.h"

namespace Brisk {

// The captured log behind the on-screen log view: the last lines of the run, each stamped with
// the local time. The ad SDK logs from its own threads, so their lines wait for the main thread.

namespace {
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}
}  // namespace

void PlatformManager::HandleLog(const std::string& condition, const std::string& stackTrace,
                                engine::LogType /*type*/) {
    // Appended piece by piece: chained + trips a false -Wrestrict of GCC 12 at -O3.
    std::string line;
    line.reserve(condition.size() + stackTrace.size() + 16);
    line.append("[").append(Stamp()).append("]:").append(condition).append("\n").append(stackTrace);
    if (std::this_thread::get_id() == mMainThread) {
        AppendLog(std::move(line));
        return;
    }
    // Nothing of this manager is touched here: it may be gone by the time the line is drained.
    engine::MainThreadDispatcher::Post([line = std::move(line)]() mutable {
        if (PlatformManager::HasInstance()) PlatformManager::Instance().AppendLog(std::move(line));
    });
}

void PlatformManager::AppendLog(std::string line) {
    if (logList.size() >= kMaxLogLines) logList.erase(logList.begin());
    logList.push_back(std::move(line));
}

}  // namespace Brisk
