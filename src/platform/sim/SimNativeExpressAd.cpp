#include "platform/sim/SimClasses.h"

namespace Brisk {

// A native ad shows through its view, which hears its own close and is destroyed by the game.
void RegisterSimNativeExpressAd(const std::shared_ptr<SimPhone>& phone) {
    RegisterSimAd(phone,
                  {{SimNames::kNativeAd, SimNames::kActivity, SimNames::kNativeListener},
                   "loadAd",
                   SimAdKind::Native,
                   [](SimPhone& p, const std::shared_ptr<SimAd>& ad) { SimReadyWithView(p, ad, true); },
                   nullptr,
                   nullptr});
}

}  // namespace Brisk
