#include "platform/sim/SimClasses.h"

namespace Brisk {

// A banner shows through its view: the game adds it to the activity, destroy() takes it away.
void RegisterSimBannerAd(const std::shared_ptr<SimPhone>& phone) {
    RegisterSimAd(phone,
                  {{SimNames::kBannerAd, SimNames::kActivity, SimNames::kBannerListener},
                   "loadAd",
                   SimAdKind::Banner,
                   [](SimPhone& p, const std::shared_ptr<SimAd>& ad) { SimReadyWithView(p, ad, false); },
                   nullptr,
                   nullptr});
}

}  // namespace Brisk
