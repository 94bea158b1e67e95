/*
 * Registers the rewarded video ad, which is constructed with a Context where the interstitial
 * takes an Activity. Showing it passes the screen the reward time, the viewer's behaviour and two
 * callbacks that notify the listener from the phone's thread.
 */
#include "platform/sim/SimClasses.h"
#include "platform/sim/SimScreen.h"

namespace Brisk {

void RegisterSimRewardVideoAd(const std::shared_ptr<SimPhone>& phone) {
    RegisterSimAd(phone, {{SimNames::kRewardAd, SimNames::kContext, SimNames::kRewardListener},
                          "loadAd",
                          SimAdKind::Rewarded,
                          SimReadyNotice,
                          "showAd",
                          [](SimPhone& p, const std::shared_ptr<SimAd>& ad) {
                              // The reward and the close are separate notices. Hiding the panel
                              // discards a reward not yet given, so an ad closed early sends
                              // onAdClose alone.
                              if (SimScreen* screen = SimScreen::Get())
                                  screen->ShowRewarded(p.options().rewardSeconds, p.viewer(),
                                                       SimNoticeLater(p, ad, "onRewardVerify"),
                                                       SimNoticeLater(p, ad, "onAdClose"));
                          }});
}

}  // namespace Brisk
