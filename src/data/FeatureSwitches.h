#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kiln {

/// The optional subsystems, all off unless a player or a test switches them on.
struct FeatureSet {
    bool upgrade = false;
    bool mission = false;
    bool achievement = false;
    bool tip = false;
    bool shop = false;
    bool spin = false;

    bool Any() const { return upgrade || mission || achievement || tip || shop || spin; }
    bool operator==(const FeatureSet&) const = default;
};

/// Reads "upgrade,mission", "all" or "none" (spaces around names allowed); an unknown name gives
/// nothing and names itself in `error`.
std::optional<FeatureSet> ParseFeatureList(std::string_view text, std::string* error = nullptr);
/// The switched-on names in a fixed order, comma-separated; "none" for an empty set.
std::string FeatureListText(const FeatureSet& set);

namespace Features {

/// The set this run plays with; the launch fills it before the tables load.
const FeatureSet& Current();
void SetCurrent(const FeatureSet& set);

}  // namespace Features

}  // namespace Kiln
