#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AdCallback.h"

namespace Brisk {

/// A strategy text "customAd,rewardedAd,启动进入游戏广告" as its entries, empty parts dropped.
std::vector<std::string> SplitStrategy(const std::string& text);
std::string JoinStrategy(const std::vector<std::string>& entries);
/// An entry without its surrounding spaces (entries are compared trimmed).
std::string TrimEntry(const std::string& entry);

/// The outcome of a strategy: the highest code reported, with the message of the first report of
/// that code.
struct AdOutcome {
    int result = AdCode_Success;
    std::string errMsg;
    void Merge(int code, const std::string& message);
};

/// One ad a strategy waits for. The answer is taken once: after a wait gave up, a late answer
/// changes nothing.
struct AdWait {
    bool waiting = true;
    int code = AdCode_Success;
    std::string message;

    /// The callback to hand to the adapter; it only holds the shared wait.
    static AdCallback Answer(const std::shared_ptr<AdWait>& wait);
    /// Ends a wait that got no answer in time with code 2.
    void Expire(const std::string& why);
};

/// Calls `callback` at most once, whatever the adapter does.
AdCallback AnswerOnce(AdCallback callback);

}  // namespace Brisk
