#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "data/AdSeams.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

/// The ad-free state (forever, or until a point in time) and, while it lasts, how many times a day
/// each ad-paid action may still be taken. Ad-free players get rewards without watching; the daily
/// counters keep that from paying without end.
class NoAdMgr : public Brisk::LogicSingleton<NoAdMgr> {
public:
    /// Daily counters kept in memory; past this many the cache starts again (the save keeps them all).
    static constexpr std::size_t kMaxCachedLimits = 20;

    std::unique_ptr<Brisk::BoolCfgKey> mNoAd;
    std::unique_ptr<Brisk::LongCfgKey> mNoAdEndTime;
    /// Today's use counters by (action, local date "yyyy_MM_dd"), loaded on demand. Shared so a
    /// counter handed out stays valid when the cache is cleared.
    std::map<std::pair<int, std::string>, std::shared_ptr<Brisk::IntCfgKey>> mLimits;
    /// The clock in Util::CurrentSeconds units (local seconds since year one); tests move it.
    std::function<std::int64_t()> mNow;

    void Init() override;
    void Clear() {}
    ~NoAdMgr() override;

    bool IsNoAd() const { return IsNoAdForever() || LeftTimeOfNoAd() > 0.0; }
    bool IsNoAdForever() const { return mNoAd->Val(); }
    /// Seconds of timed ad-free play left (0 when none was granted or it ran out).
    double LeftTimeOfNoAd() const;
    /// The banner is wanted and the player is not ad-free.
    bool mIsShowBanner() const;
    void ProcessBanner();
    void NoAd();
    void IncNoAdForSecs(int secs);

    std::shared_ptr<Brisk::IntCfgKey> QueryLimitCfg(CommonAdType limitActionType);
    void IncLimitCount(CommonAdType limitActionType, int count);
    int QueryUsedCount(CommonAdType limitActionType);
    bool IsLimiteForMax(CommonAdType limitActionType, int maxCount);

    /// "2024_05_01" for the local date of `localSeconds` (Util::CurrentSeconds units).
    static std::string DateText(std::int64_t localSeconds);

private:
    std::int64_t Now() const;
    /// The banner comes back when a timed period runs out, not only when one is granted.
    void WatchPeriodEnd();
    void InstallSeams();
};

}  // namespace Kiln
