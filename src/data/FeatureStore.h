#pragma once

#include "data/FeatureSwitches.h"

namespace Kiln::Features {

/// The player's last choice, kept in the save so it lasts from run to run (none until one is made).
FeatureSet Stored();
void Store(const FeatureSet& set);

}  // namespace Kiln::Features
