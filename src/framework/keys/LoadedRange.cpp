/*
 * Pulls loaded key values back into a given range. Each overload compares the clamped value with
 * the current one and returns false without logging or writing when they match; otherwise it logs
 * and then calls SetVal. For 0 to 100, a loaded 150 becomes 100. `low` must not exceed `high`, as
 * std::clamp requires.
 */
#include "framework/keys/LoadedRange.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/TextFormat.h"

namespace Brisk {

namespace {

void Report(const std::string& key, const std::string& was, const std::string& low, const std::string& high,
            const std::string& now) {
    engine::Log::Warning("Saved value " + key + " = " + was + " is outside " + low + " to " + high +
                         "; using " + now);
}

}  // namespace

bool ClampLoaded(IntCfgKey& key, int low, int high) {
    const int was = key.Val();
    const int now = std::clamp(was, low, high);
    if (now == was) return false;
    Report(key.Key(), std::to_string(was), std::to_string(low), std::to_string(high), std::to_string(now));
    key.SetVal(now);
    return true;
}

bool ClampLoaded(DoubleCfgKey& key, double low, double high) {
    const double was = key.Val();
    // NaN compares false with everything, so std::clamp would hand it back unchanged.
    const double now = std::isnan(was) ? low : std::clamp(was, low, high);
    if (now == was) return false;
    using engine::text::DoubleToString;
    Report(key.Key(), DoubleToString(was), DoubleToString(low), DoubleToString(high), DoubleToString(now));
    key.SetVal(now);
    return true;
}

bool ClampLoaded(IntListCfgKey& key, int low, int high) {
    // Works on a copy, so the key is written once, after all elements are done: for 0 to 10, [-1,
    // 5, 12] becomes [0, 5, 10] with one log line.
    std::vector<int> values = key.Val();
    bool changed = false;
    for (int& v : values) {
        const int now = std::clamp(v, low, high);
        changed = changed || now != v;
        v = now;
    }
    if (!changed) return false;
    Report(key.Key(), "a list with elements", std::to_string(low), std::to_string(high),
           "the nearest of each");
    key.SetVal(std::move(values));
    return true;
}

}  // namespace Brisk
