#include "app/AdapterChoice.h"

#include "engine/core/Log.h"

namespace kiln_app {

AdsChoice ResolveAdsChoice(const Options& options, bool headless) {
    return options.ads.value_or(headless ? AdsChoice::Instant : AdsChoice::Simulated);
}

std::unique_ptr<Brisk::AdapterBase> MakeAdapterFor(AdsChoice choice) {
    if (choice == AdsChoice::Simulated) {
        // TODO(merge): the adapter over the simulated phone SDK goes here.
        engine::Log::Info("Simulated ads are not in this build yet; every ad answers at once");
    }
    return std::make_unique<Brisk::AdapterBase>();
}

}  // namespace kiln_app
