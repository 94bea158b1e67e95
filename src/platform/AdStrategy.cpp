/*
 * Helpers for working through a comma-separated list of ad requests: they split and join the text,
 * merge the outcomes and guard callbacks against repeated or late answers. The guards keep their
 * state behind a shared_ptr, so copies of a returned callback share one answer. Nothing locks, so
 * they rely on being called on one thread.
 */
#include "platform/AdStrategy.h"

namespace Brisk {

std::vector<std::string> SplitStrategy(const std::string& text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    // A start equal to the size is still allowed and yields one empty part, which is dropped:
    // "a,,b," gives a and b.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) entries.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return entries;
}

std::string JoinStrategy(const std::vector<std::string>& entries) {
    std::string joined;
    for (const std::string& entry : entries) {
        if (!joined.empty()) joined += ',';
        joined += entry;
    }
    return joined;
}

std::string TrimEntry(const std::string& entry) {
    const std::size_t first = entry.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return entry.substr(first, entry.find_last_not_of(' ') - first + 1);
}

void AdOutcome::Merge(int code, const std::string& message) {
    // A success never stores its message, since result already starts at that code.
    if (code <= result) return;
    result = code;
    errMsg = message;
}

AdCallback AdWait::Answer(const std::shared_ptr<AdWait>& wait) {
    return [wait](int code, const std::string& message) {
        if (!wait->waiting) return;
        wait->waiting = false;
        wait->code = code;
        wait->message = message;
    };
}

void AdWait::Expire(const std::string& why) {
    if (!waiting) return;
    waiting = false;
    code = AdCode_Failed;
    message = why;
}

AdCallback AnswerOnce(AdCallback callback) {
    if (!callback) return {};
    auto pending = std::make_shared<AdCallback>(std::move(callback));
    return [pending](int code, const std::string& message) {
        if (!*pending) return;
        // Emptied before the call, so a callback that sets off the same answer again finds it
        // spent. A moved-from std::function has no specified content, hence the explicit null.
        AdCallback once = std::move(*pending);
        *pending = nullptr;
        once(code, message);
    };
}

}  // namespace Brisk
