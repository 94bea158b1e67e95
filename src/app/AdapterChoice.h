#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "platform/AdapterBase.h"

namespace kiln_app {

/// The run's ad choice, settled: unset means simulated in a window and instant headless.
AdsChoice ResolveAdsChoice(const Options& options, bool headless);

/// The ad network adapter of a choice.
std::unique_ptr<Brisk::AdapterBase> MakeAdapterFor(AdsChoice choice);

}  // namespace kiln_app
