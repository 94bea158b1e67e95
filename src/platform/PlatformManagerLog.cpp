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
    const std::string stamp = Stamp();
    if (std::this_thread::get_id() == mMainThread) {
        // Written straight into the log's text blocks: a logged line costs no allocation.
        logList.Append({"[", stamp, "]:", condition, "\n", stackTrace});
        return;
    }
    // Appended piece by piece: chained + trips a false -Wrestrict of GCC 12 at -O3.
    std::string line;
    line.reserve(condition.size() + stackTrace.size() + 16);
    line.append("[").append(stamp).append("]:").append(condition).append("\n").append(stackTrace);
    // Nothing of this manager is touched here: it may be gone by the time the line is drained.
    engine::MainThreadDispatcher::Post([line = std::move(line)]() mutable {
        if (PlatformManager::HasInstance()) PlatformManager::Instance().AppendLog(line);
    });
}

void PlatformManager::AppendLog(std::string_view line) {
    logList.push_back(line);
}

}  // namespace Brisk
