#include "ui/FeaturePanel.h"

#include <utility>

namespace Kiln::FeaturePanel {

namespace {
std::vector<FeatureEntry>& List() {
    static std::vector<FeatureEntry> entries;
    return entries;
}
}  // namespace

void Add(FeatureEntry entry) {
    // A second launch in one process (tests) adds the same subsystem again: the newest wins.
    for (auto& existing : List()) {
        if (existing.name != entry.name) continue;
        existing = std::move(entry);
        return;
    }
    List().push_back(std::move(entry));
}

void Clear() {
    List().clear();
}

const std::vector<FeatureEntry>& Entries() {
    return List();
}

}  // namespace Kiln::FeaturePanel
