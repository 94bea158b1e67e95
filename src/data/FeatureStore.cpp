#include "data/FeatureStore.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/keys/LocalSave.h"

namespace Kiln::Features {

namespace {
constexpr const char* kStoreKey = "Kiln_Features";
}

FeatureSet Stored() {
    const std::string text = Brisk::LocalSave::GetString(kStoreKey, "none");
    std::string error;
    if (auto set = ParseFeatureList(text, &error)) return *set;
    // A save written by a later build may name features this one lacks: play without them.
    engine::Log::Warning("Stored features '" + text + "' not understood (" + error + "); none switched on");
    return {};
}

void Store(const FeatureSet& set) {
    Brisk::LocalSave::SetString(kStoreKey, FeatureListText(set));
}

}  // namespace Kiln::Features
