/*
 * Writes log lines to stderr and passes them to connected listeners, one line at a time under a
 * process-wide mutex. LogCapture is such a listener: while it lives it stores the lines for
 * searching and can silence the echo. Listeners run with the mutex held, and it is not recursive,
 * so they must not log themselves.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
bool gEcho = true;

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Info:
            return "[info] ";
        case LogType::Warning:
            return "[warn] ";
        case LogType::Error:
            return "[error] ";
    }
    return "";
}
}  // namespace

Signal<LogType, const std::string&>& Log::OnMessage() {
    static Signal<LogType, const std::string&> signal;
    return signal;
}

void Log::Write(LogType type, std::string_view text) {
    std::lock_guard lock(LogMutex());
    // One buffer for every line (under the lock): logging in a frame does not allocate.
    static std::string line;
    // Reuses the capacity of earlier lines. The next write replaces the text, so a listener that
    // keeps it has to copy it, as LogCapture does.
    line.assign(text);
    if (gEcho) std::fprintf(stderr, "%s%s\n", Prefix(type), line.c_str());
    OnMessage().EmitKept(type, line);
}

void Log::Info(std::string_view text) {
    Write(LogType::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogType::Error, text);
}
void Log::SetEchoToStderr(bool echo) {
    gEcho = echo;
}
bool Log::EchoToStderr() {
    return gEcho;
}

LogCapture::LogCapture(bool silenceStderr) : mPreviousEcho(Log::EchoToStderr()) {
    if (silenceStderr) Log::SetEchoToStderr(false);
    mToken = Log::OnMessage().Connect([this](LogType type, const std::string& text) {
        mLines.push_back({type, text});
    });
}

LogCapture::~LogCapture() {
    // The handler captures this, so it must be gone before mLines is destroyed. The echo returns
    // to its setting at construction, so overlapping captures should end in reverse order.
    Log::OnMessage().Disconnect(mToken);
    Log::SetEchoToStderr(mPreviousEcho);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : mLines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    for (auto& l : mLines)
        if (l.type == type && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    int n = 0;
    for (auto& l : mLines)
        n += l.type == type ? 1 : 0;
    return n;
}

}  // namespace engine
