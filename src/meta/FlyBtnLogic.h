#pragma once

#include "economy/MetaSeams.h"

namespace Kiln {

/// One fly button of the main screen: a declined offer kept for MaxAdBtnSecs seconds.
class FlyBtnLogic {
public:
    explicit FlyBtnLogic(FlyRewardType flyRewardType) : mFlyRewardType(flyRewardType) {}

    /// Shows the button and starts its time; a shown button is left as it is (no message).
    void OpenFlyBtn();
    /// Hides the button; the message goes out even when it was hidden already.
    void CloseFlyBtn();
    /// Every frame: ages a shown button and closes it on timeout or, for AddHero, once no hero
    /// can be added any more.
    void UpdateFlyBtn();

    bool IsShowFlyBtn() const { return mIsShowFlyBtn; }
    FlyRewardType mFlyRewardType;
    /// Seconds left while shown, else 0.
    float mFlyBtnLeftTime() const;

    /// Seconds since the button was shown.
    float mFlyBtnPassTime = 0.f;

private:
    bool mIsShowFlyBtn = false;
};

}  // namespace Kiln
