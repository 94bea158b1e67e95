#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Kiln {

/// One way into a switched-on subsystem: a small button on the main window's side panel.
struct FeatureEntry {
    /// Object name of the button ("btnUpgrade"); also the key a test or a debug command finds it by.
    std::string name;
    /// Term of the button's label.
    std::string termKey;
    /// Picture under the resources folder; empty shows the label alone.
    std::string icon;
    std::function<void()> open;
    /// Items ready to collect, shown as a red point; 0 hides the point. Unset: never shown.
    std::function<int()> completable;
};

/// The side panel's entries in the order they were added. The launch adds one per switched-on
/// subsystem after creating its manager; the main window builds its buttons from them.
namespace FeaturePanel {

void Add(FeatureEntry entry);
/// Forgets every entry (the managers they call were released).
void Clear();
const std::vector<FeatureEntry>& Entries();

}  // namespace FeaturePanel

}  // namespace Kiln
