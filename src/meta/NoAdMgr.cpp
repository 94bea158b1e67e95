/*
 * Keeps the ad-free state in two saved keys, a permanent flag and an end time, and shows or hides
 * the banner to match. Init must create the keys before anything asks IsNoAd, which reads them.
 * Each grant saves its key, updates the banner and then broadcasts a game save; a timed grant also
 * schedules a check for its end. The daily use counters are separate keys, named by action and
 * date.
 */
#include "meta/NoAdMgr.h"

#include <algorithm>
#include <ctime>

#include "data/DataMgr.h"
#include "engine/core/Log.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "framework/messages/Simulation.h"
#include "framework/util/Util.h"

namespace Kiln {

namespace {
// Util::CurrentSeconds counts local seconds from the first day of year one.
constexpr std::int64_t kUnixEpochFromYearOne = 62135596800;
}  // namespace

NoAdMgr::~NoAdMgr() {
    // Hooks into the data layer must not outlive the manager.
    AdSeams::sIsNoAd = nullptr;
}

void NoAdMgr::Init() {
    // A clock set before Init is kept.
    if (!mNow) mNow = [] { return Brisk::Util::CurrentSeconds(); };
    mNoAd = std::make_unique<Brisk::BoolCfgKey>("Global_NoAd", false);
    mNoAdEndTime = std::make_unique<Brisk::LongCfgKey>("Global_NoAd_EndTime", 0);
    InstallSeams();
    ProcessBanner();
    // Scheduled calls do not survive a restart, so a period still running from the save needs a
    // new one.
    WatchPeriodEnd();
}

void NoAdMgr::InstallSeams() {
    AdSeams::sIsNoAd = [this] { return IsNoAd(); };
}

std::int64_t NoAdMgr::Now() const {
    return mNow ? mNow() : Brisk::Util::CurrentSeconds();
}

double NoAdMgr::LeftTimeOfNoAd() const {
    if (mNoAdEndTime->Val() == 0) return 0.0;
    return std::max(0.0, static_cast<double>(mNoAdEndTime->Val() - Now()));
}

bool NoAdMgr::mIsShowBanner() const {
    return DataMgr::Instance()->mIsShowBanner && !IsNoAd();
}

void NoAdMgr::ProcessBanner() {
    if (IsNoAd())
        DataMgr::Instance()->HideBannerAD();
    else
        DataMgr::Instance()->ShowBannerAD();
}

void NoAdMgr::NoAd() {
    mNoAd->SetVal(true);
    ProcessBanner();
    Brisk::EventManager::Broadcast(Brisk::LGEventGameSave());
}

void NoAdMgr::IncNoAdForSecs(int secs) {
    // A running period is extended and a lapsed one starts from now: with 40 seconds left, a grant
    // of 100 gives 140, and after the end it gives 100.
    const std::int64_t base = LeftTimeOfNoAd() > 0.0 ? mNoAdEndTime->Val() : Now();
    mNoAdEndTime->SetVal(base + secs);
    ProcessBanner();
    WatchPeriodEnd();
    Brisk::EventManager::Broadcast(Brisk::LGEventGameSave());
}

void NoAdMgr::WatchPeriodEnd() {
    const double left = LeftTimeOfNoAd();
    if (left <= 0.0 || IsNoAdForever()) return;
    // Game time can run slower than the wall clock (pauses, a time scale): look again when due.
    NoAdMgr* self = this;
    // The extra half second puts the check just past the end, since the clock counts whole
    // seconds.
    Brisk::Simulation::ScheduleCall(static_cast<float>(left) + 0.5f)->Action = [self] {
        // The manager may be gone or replaced by the time this runs, so self is compared before it
        // is used.
        if (!HasInstance() || Instance() != self) return;
        // Time can also be left because a later grant moved the end; the banner then stays hidden
        // and a new check is scheduled.
        if (self->LeftTimeOfNoAd() > 0.0) return self->WatchPeriodEnd();
        engine::Log::Info("NoAdMgr: the ad-free period ended");
        self->ProcessBanner();
    };
}

std::string NoAdMgr::DateText(std::int64_t localSeconds) {
    // The seconds already include the local offset, so gmtime_r is used; localtime_r would apply
    // the offset twice.
    const std::time_t t = static_cast<std::time_t>(localSeconds - kUnixEpochFromYearOne);
    std::tm date{};
    gmtime_r(&t, &date);
    char text[48];
    std::snprintf(text, sizeof text, "%04d_%02d_%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
    return text;
}

std::shared_ptr<Brisk::IntCfgKey> NoAdMgr::QueryLimitCfg(CommonAdType limitActionType) {
    const int type = static_cast<int>(limitActionType);
    // The date is read at every query, so a clock moved across midnight picks that day's counter.
    auto key = std::make_pair(type, DateText(Now()));
    auto found = mLimits.find(key);
    if (found != mLimits.end()) return found->second;
    // The test runs before the insert, so the map can reach 21 entries before it is emptied.
    if (mLimits.size() > kMaxCachedLimits) mLimits.clear();
    auto counter =
        std::make_shared<Brisk::IntCfgKey>("NoAdLimit_" + CommonAdTypeName(type) + "_" + key.second, 0);
    mLimits.emplace(std::move(key), counter);
    return counter;
}

void NoAdMgr::IncLimitCount(CommonAdType limitActionType, int count) {
    // Uses are counted only while the player is ad-free.
    if (!IsNoAd()) return;
    const auto counter = QueryLimitCfg(limitActionType);
    counter->SetVal(counter->Val() + count);
}

int NoAdMgr::QueryUsedCount(CommonAdType limitActionType) {
    return QueryLimitCfg(limitActionType)->Val();
}

bool NoAdMgr::IsLimiteForMax(CommonAdType limitActionType, int maxCount) {
    // The limit is reached at equality: with maxCount 5, the fifth use is the last one allowed.
    return IsNoAd() && QueryUsedCount(limitActionType) >= maxCount;
}

}  // namespace Kiln
