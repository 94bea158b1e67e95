/*
 * Counts taps and opens the ad offer window when the count reaches the configured limit.
 * IncClickCount drives ShowAd, while the two ad events and the AdSeams hook set the shared
 * mClickCount back to 0 without an offer. Init installs the listeners and the hook, and the
 * destructor takes them away.
 */
#include "meta/AdTriggerMgr.h"

#include "data/AdSeams.h"
#include "data/DataMgr.h"
#include "data/ViewSeams.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "meta/NoAdMgr.h"

namespace Kiln {

void AdTriggerMgr::Init() {
    ResetTrigger();
    Brisk::EventManager::AddListener(this, &AdTriggerMgr::OnRewardAD);
    Brisk::EventManager::AddListener(this, &AdTriggerMgr::OnInterAD);
    AdSeams::sResetAdTriggerClickCount = [this] { ResetTrigger(); };
}

AdTriggerMgr::~AdTriggerMgr() {
    Brisk::EventManager::RemoveListener(this, &AdTriggerMgr::OnRewardAD);
    Brisk::EventManager::RemoveListener(this, &AdTriggerMgr::OnInterAD);
    // The hook captures this, so it must be emptied before the manager is gone.
    AdSeams::sResetAdTriggerClickCount = nullptr;
}

void AdTriggerMgr::IncClickCount() {
    ++mClickCount;
    // With a limit of 3, taps one and two return here; the third clears the count and makes the
    // offer.
    if (mClickCount < DataMgr::Instance()->TriggerAdAfterClickCount) return;
    mClickCount = 0;
    ShowAd();
}

void AdTriggerMgr::ShowAd() {
    // Cleared ahead of the vetoes below, so a skipped offer also waits for a full new count.
    mClickCount = 0;
    engine::Log::Info("AdTriggerMgr  ShowInterstitialAD ");
    if (engine::Application::IsDevelopmentRun()) ViewSeams::ShowTip("Show Interstitial Window");
    if (IsIgnoreAD()) {
        engine::Log::Info("AdTriggerMgr IgnoreAD");
        return;
    }
    if (NoAdMgr::HasInstance() && NoAdMgr::Instance()->IsNoAd()) return;
    mAdWinShow = true;
    ViewSeams::OpenWindow("AdHintWindow");
}

void AdTriggerMgr::OnRewardAD(const Brisk::LGRVRewardUser&) {
    engine::Log::Info("AdTriggerMgr LGRVRewardUser");
    ResetTrigger();
}

void AdTriggerMgr::OnInterAD(const Brisk::LGInterShown&) {
    engine::Log::Info("AdTriggerMgr LGInterShown");
    ResetTrigger();
}

}  // namespace Kiln
