#pragma once

#include <memory>

#include "platform/AdapterBase.h"
#include "platform/sim/SimScript.h"

namespace Brisk {

class SimPhone;

/// The desktop's ad adapter: installs the simulated phone (its Java classes) as the Java bridge's
/// backend and returns the Android adapter that drives it. Call on the main thread; the phone's
/// thread stops when the bridge's backend is replaced.
std::unique_ptr<AdapterBase> MakeSimulatedAdapter(SimOptions options = {});

/// As MakeSimulatedAdapter; `phone` receives the simulated phone for scripting (tests).
std::unique_ptr<AdapterBase> MakeSimulatedAdapter(SimOptions options, std::shared_ptr<SimPhone>& phone);

}  // namespace Brisk
