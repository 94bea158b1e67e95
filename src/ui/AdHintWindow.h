#pragma once

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kiln {

/// The gift of ten seconds of base income that the tap-count trigger offers; claiming it always
/// shows an interstitial too, so the window has no close button.
class AdHintWindow : public Brisk::BaseWindowWrapper<AdHintWindow> {
public:
    static constexpr const char* kRewardPath = "Root/BG/txtReward";
    static constexpr const char* kClaimPath = "Root/BG/btnClaim";
    static constexpr double kGiftSeconds = 10.0;

    double mRewardVal = 0.0;
    engine::Text* mTxtReward = nullptr;
    engine::Button* mBtnClaim = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;

    void OnClaim();

private:
    UiHooks mHooks;
};

}  // namespace Kiln
