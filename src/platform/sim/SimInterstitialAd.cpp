/*
 * Registers the interstitial ad: loading answers with a plain onAdReady, and showing has the
 * screen draw the overlay, whose closing sends onAdClose from the phone's thread.
 */
#include "platform/sim/SimClasses.h"
#include "platform/sim/SimScreen.h"

namespace Brisk {

void RegisterSimInterstitialAd(const std::shared_ptr<SimPhone>& phone) {
    RegisterSimAd(phone, {{SimNames::kInterstitialAd, SimNames::kActivity, SimNames::kInterstitialListener},
                          "loadVideoAd",
                          SimAdKind::Interstitial,
                          SimReadyNotice,
                          "showVideoAd",
                          [](SimPhone& p, const std::shared_ptr<SimAd>& ad) {
                              // Without a running engine there may be no screen; then nothing is
                              // drawn and no onAdClose follows.
                              if (SimScreen* screen = SimScreen::Get())
                                  screen->ShowInterstitial(p.viewer(), SimNoticeLater(p, ad, "onAdClose"));
                          }});
}

}  // namespace Brisk
