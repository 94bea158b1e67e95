#include "app/AdapterChoice.h"

#include "platform/SimulatedAdapter.h"

namespace kiln_app {

AdsChoice ResolveAdsChoice(const Options& options, bool headless) {
    return options.ads.value_or(headless ? AdsChoice::Instant : AdsChoice::Simulated);
}

std::unique_ptr<Brisk::AdapterBase> MakeAdapterFor(AdsChoice choice) {
    // A window plays the phone's ads as overlays a player closes; nobody can close them headless.
    if (choice == AdsChoice::Simulated) return Brisk::MakeSimulatedAdapter();
    return std::make_unique<Brisk::AdapterBase>();
}

}  // namespace kiln_app
