/*
 * Converts between a comma-separated feature list and a set of flags, and holds the set in use for
 * the run. Parsing, "all" and the text form share one name table, so a new flag needs a row there
 * to be switched on by name or written out.
 */
#include "data/FeatureSwitches.h"

#include <array>
#include <utility>

namespace Kiln {

namespace {

using Flag = bool FeatureSet::*;
constexpr std::array<std::pair<std::string_view, Flag>, 6> kNames{{
    {"upgrade", &FeatureSet::upgrade},
    {"mission", &FeatureSet::mission},
    {"achievement", &FeatureSet::achievement},
    {"tip", &FeatureSet::tip},
    {"shop", &FeatureSet::shop},
    {"spin", &FeatureSet::spin},
}};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

bool Apply(std::string_view name, FeatureSet& set) {
    if (name == "all") {
        for (const auto& entry : kNames)
            set.*entry.second = true;
        return true;
    }
    // Neither form clears anything: "shop,none" keeps shop on, and an empty piece, as in
    // "shop,,tip", is accepted.
    if (name == "none" || name.empty()) return true;
    for (const auto& entry : kNames) {
        if (entry.first != name) continue;
        set.*entry.second = true;
        return true;
    }
    return false;
}

FeatureSet& CurrentSet() {
    // Built on the first call with every flag off, so it can be read before SetCurrent.
    static FeatureSet set;
    return set;
}

}  // namespace

std::optional<FeatureSet> ParseFeatureList(std::string_view text, std::string* error) {
    FeatureSet set;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view name = Trim(text.substr(0, comma));
        if (!Apply(name, set)) {
            if (error) *error = "unknown feature '" + std::string(name) + "'";
            // One unknown name discards the names already read: "shop,abc" gives no set at all.
            return std::nullopt;
        }
        // Without a comma the piece was the rest of the text, so this ends the loop.
        if (comma == std::string_view::npos) return set;
        text.remove_prefix(comma + 1);
    }
}

std::string FeatureListText(const FeatureSet& set) {
    std::string text;
    for (const auto& entry : kNames) {
        if (!(set.*entry.second)) continue;
        if (!text.empty()) text += ",";
        text += entry.first;
    }
    return text.empty() ? "none" : text;
}

namespace Features {

const FeatureSet& Current() {
    return CurrentSet();
}

void SetCurrent(const FeatureSet& set) {
    CurrentSet() = set;
}

}  // namespace Features

}  // namespace Kiln
