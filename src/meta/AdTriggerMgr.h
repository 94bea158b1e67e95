#pragma once

#include <functional>

#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

/// Counts the player's taps on the upgrade buttons and, every TriggerAdAfterClickCount taps, offers
/// a small coin gift for watching an interstitial. Any rewarded or interstitial ad restarts the count.
class AdTriggerMgr : public Brisk::LogicSingleton<AdTriggerMgr> {
public:
    using ShouldIgnoreAD = std::function<bool()>;

    /// Optional veto: when it answers true a due offer is skipped.
    ShouldIgnoreAD mShouldIgnoreAD;
    int mClickCount = 0;

    void Init() override;
    ~AdTriggerMgr() override;
    void Clear() {}
    void LogicUpdate() {}

    bool mIsAdWinShow() const { return mAdWinShow; }
    void SetAdWinShow(bool shown) { mAdWinShow = shown; }

    void IncClickCount();
    void ShowAd();
    void ResetTrigger() { mClickCount = 0; }
    void OnRewardAD(const Brisk::LGRVRewardUser& evt);
    void OnInterAD(const Brisk::LGInterShown& evt);
    bool IsIgnoreAD() const { return mShouldIgnoreAD && mShouldIgnoreAD(); }

private:
    bool mAdWinShow = false;
};

}  // namespace Kiln
