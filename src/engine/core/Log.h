#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

enum class LogType { Info, Warning, Error };

/// Plain log lines at three levels. Lines go to stderr (unless muted) and to every listener,
/// which is how the on-screen log and the tests see them.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogType type, std::string_view text);

    /// Listeners receive (type, text) for every line, on the thread that logged it.
    static Signal<LogType, const std::string&>& OnMessage();

    /// Stops printing to stderr (listeners still get every line); for quiet tests and benchmarks.
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
};

/// Collects every line logged while it lives; tests use it to check exact log texts.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return mLines; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    int Count(LogType type) const;
    void Clear() { mLines.clear(); }

private:
    std::vector<Line> mLines;
    Signal<LogType, const std::string&>::Token mToken;
    bool mPreviousEcho;
};

}  // namespace engine
