/*
 * Plays the game by itself for headless runs, reading and changing the same managers a player's
 * actions go through. Update() runs once per frame and, by game time, starts decisions, taps and
 * minute reports, each with its own next-due mark. A decision goes through Decide(), whose steps
 * run in a fixed order because merging, unlocking, buying and raising the layout affect one
 * another. Coin events add to one running total that the minute lines and the summary both read.
 * The object must stay alive and in place while it is registered as listener and pointer source.
 */
#include "app/AutoPlayer.h"

#include <cstdio>
#include <string>

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "framework/messages/EventManager.h"
#include "launch/GameLaunch.h"
#include "meta/AchievementMgr.h"
#include "meta/MissionMgr.h"

namespace kiln_app {

namespace {

// Game seconds per report line, and the divisor that turns a minute's coins into coins per second.
constexpr double kMinute = 60.0;

bool GameReady() {
    return Kiln::GameLaunch::HasInstance() && Kiln::GameLaunch::Instance()->mIsIninted() &&
           Kiln::FactoryDataMgr::HasInstance();
}

// Coins per second one more hero of the summon level adds, as IncomePerSec counts it.
double SummonGain(const Kiln::FactoryInfo& info) {
    // A period of zero or less would break the division; a gain of 0 makes BuyBest pass the summon
    // over. With a unit price of 10, a multiplier of 2, 4 boards and a period of 5, the gain is 20
    // * 5 / 5 = 20 coins per second.
    const float period = info.Period();
    if (period <= 0.f) return 0.0;
    const double price = Kiln::HeroInfo::GetUnitPrice(info.mSummonDefaultLV, info.RefFactoryID()) *
                         Kiln::DataMgr::Instance()->QueryProfitMulti();
    return price * (info.mCurPinNum() + 1) / period;
}

// Every hero pays once more per lap for each jump board.
double PinGain(const Kiln::FactoryInfo& info) {
    // The + 1 counts the payment a hero makes per lap without boards, and keeps the divisor above
    // zero. An income of 12 with 3 boards gives 12 / 4 = 3 for one more.
    return info.IncomePerSec() / (info.mCurPinNum() + 1);
}

std::string Fixed(double value, int decimals) {
    char text[64];
    // snprintf never writes past the buffer, so a huge value is cut to its first 63 characters.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

AutoPlayer::AutoPlayer(std::ostream& out) : mOut(out), mPreviousPointer(Kiln::PointerSource::Installed()) {
    // The initializer list has already saved the installed source, so the destructor can put it
    // back.
    Kiln::PointerSource::SetCurrent(&mPointer);
    Brisk::EventManager::AddListener(this, &AutoPlayer::OnEarnCoin);
    Brisk::EventManager::AddListener(this, &AutoPlayer::OnFactoryUnlock);
}

AutoPlayer::~AutoPlayer() {
    Brisk::EventManager::RemoveListener(this, &AutoPlayer::OnEarnCoin);
    Brisk::EventManager::RemoveListener(this, &AutoPlayer::OnFactoryUnlock);
    Kiln::PointerSource::SetCurrent(mPreviousPointer);
}

void AutoPlayer::OnEarnCoin(const Brisk::LGEventEarnCoin& evt) {
    mEarnedTotal += evt.mCoin;
}

void AutoPlayer::OnFactoryUnlock(const Brisk::LGEventFactoryUnlock& evt) {
    mOut << "unlock fac=" << evt.mFactoryID << " t=" << Fixed(engine::Time::GameTime(), 1) << "\n";
}

void AutoPlayer::Update() {
    if (!GameReady()) return;
    const double now = engine::Time::GameTime();
    // A loop, so a frame that spans several intervals still makes every decision due. The mark
    // moves by the interval and not to `now`, which keeps the pace independent of frame times.
    while (now >= mNextDecision) {
        mNextDecision += kDecisionInterval;
        ++mDecisions;
        if (Kiln::FactoryInfo* info = Kiln::FactoryDataMgr::Instance()->CurFactoryInfo()) Decide(*info);
    }
    if (now >= mNextTap) {
        mNextTap += kTapInterval;
        Tap();
    }
    // At 120 s with one line printed, (1 + 1) * 60 = 120 is reached and minute 2 is printed.
    while (now >= (mMinutesPrinted + 1) * kMinute)
        PrintMinute(++mMinutesPrinted);
}

void AutoPlayer::Decide(Kiln::FactoryInfo& info) {
    // The cap ends the loop even if MergeHero leaves CanMergeHero true.
    for (int i = 0; i < kMaxBuysPerDecision && info.CanMergeHero().mSuccess; ++i)
        info.MergeHero();
    if (TryUnlockNext()) return;  // the next decision plays the new factory
    int bought = 0;
    while (bought < kMaxBuysPerDecision && BuyBest(info))
        ++bought;
    MaybeRaiseLayout(info, bought == 0);
    CollectMissionsAndAchievements();
}

void AutoPlayer::CollectMissionsAndAchievements() {
    if (Kiln::MissionMgr::HasInstance()) {
        Kiln::MissionMgr& missions = *Kiln::MissionMgr::Instance();
        // The size is read again on each pass, so the index stays in range if completing a mission
        // changes the list.
        for (int i = 0; i < static_cast<int>(missions.mCurMissionList.size()); ++i)
            missions.CompleteMission(i);
    }
    if (!Kiln::AchievementMgr::HasInstance()) return;
    for (const auto& [facID, list] : Kiln::AchievementMgr::Instance()->infoDic)
        for (const auto& data : list)
            data->Complete();
}

bool AutoPlayer::TryUnlockNext() {
    Kiln::FactoryDataMgr* registry = Kiln::FactoryDataMgr::Instance();
    // Factory IDs are taken as consecutive; a null from the lookup means there is no next factory.
    // True is returned only after a move, when Decide must stop working on the old `info`.
    const int next = registry->CurFacID() + 1;
    Kiln::FactoryInfo* nextInfo = registry->FactoryOfID(next);
    if (!nextInfo) return false;
    if (nextInfo->IsUnlock()) {
        registry->NextFactor(true);  // an older save already owns it: play the newest factory
        return true;
    }
    return registry->CanUnlock(next).mSuccess && registry->UnlockAndEnter(next);
}

// Buys the purchase that pays for itself soonest, if it does so within kPaybackSeconds.
bool AutoPlayer::BuyBest(Kiln::FactoryInfo& info) {
    // Starts at the limit, so one comparison checks both the limit and the best so far. A board
    // costing 900 with a gain of 3 pays back in 300 s; a summon costing 1200 with a gain of 5
    // takes 240 s and wins. An equal payback also goes to the summon, because of <=.
    double bestPayback = kPaybackSeconds;
    int choice = 0;  // 1 jump board, 2 summon
    if (info.CanAddPin().mSuccess) {
        const double gain = PinGain(info);
        if (gain > 0 && info.mAddPinCost() / gain <= bestPayback) {
            bestPayback = info.mAddPinCost() / gain;
            choice = 1;
        }
    }
    if (info.CanSummonUp().mSuccess) {
        const double gain = SummonGain(info);
        if (gain > 0 && info.SummonTimesUpCost() / gain <= bestPayback) choice = 2;
    }
    if (choice == 1) info.AddPin();
    if (choice == 2) info.UpSummon();
    return choice != 0;
}

// Runs after BuyBest. `nothingPaysBack`: no jump board or summon qualified this time, so the
// coins would only pile up; a bigger board lets merges and new boards go on.
void AutoPlayer::MaybeRaiseLayout(Kiln::FactoryInfo& info, bool nothingPaysBack) {
    const bool full = info.mHeroNum() >= info.mHeroMaxNum() && info.mIsMaxPin();
    if ((full || nothingPaysBack) && info.CanUpLayout().mSuccess) info.UpLayout();
}

void AutoPlayer::Tap() {
    // A tap skipped here is not made up for, as Update has already moved the next one on by a full
    // interval.
    if (!mPointer.Idle()) return;
    mPointer.Tap(engine::Vec2{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
}

// Coins "earned" are the hits' coins of the last minute, per second.
void AutoPlayer::PrintMinute(int minute) {
    Kiln::FactoryDataMgr* registry = Kiln::FactoryDataMgr::Instance();
    Kiln::FactoryInfo* info = registry->CurFactoryInfo();
    if (!info) return;
    // The total is never reset; the difference from the last mark gives this minute's share, so
    // 1500 coins more print as 25.00.
    const double earned = (mEarnedTotal - mEarnedAtMinute) / kMinute;
    mEarnedAtMinute = mEarnedTotal;
    mOut << "t=" << static_cast<long long>(minute * kMinute) << " fac=" << registry->CurFacID()
         << " layout=" << info->mLayoutLevel() << " pins=" << info->mCurPinNum()
         << " heroes=" << info->mHeroNum() << " maxlv=" << info->CurMaxHeroLevel()
         << " coins=" << Fixed(Kiln::CoinMgr::Instance()->mCoin(), 0)
         << " income=" << Fixed(info->IncomePerSec(), 2) << " earned=" << Fixed(earned, 2) << "\n";
}

int AutoPlayer::UnlockedFactories() const {
    Kiln::FactoryDataMgr* registry = Kiln::FactoryDataMgr::Instance();
    int count = 0;
    for (auto& [id, info] : registry->mFactoryDic)
        if (info && info->IsUnlock()) ++count;
    return count;
}

void AutoPlayer::Finish(double wallSeconds) {
    // Only the first call prints. Call it before the managers are released, or the factory count
    // is reported as 0.
    if (mFinished) return;
    mFinished = true;
    const double game = engine::Time::GameTime();
    const int unlocked = Kiln::FactoryDataMgr::HasInstance() ? UnlockedFactories() : 0;
    mOut << "autoplay summary: game time " << Fixed(game, 1) << " s, factories unlocked " << unlocked
         << ", coins earned " << Fixed(mEarnedTotal, 0) << "\n";
    const double speed = wallSeconds > 0 ? game / wallSeconds : 0.0;
    mOut << "autoplay speed: wall time " << Fixed(wallSeconds, 2) << " s, " << Fixed(speed, 1)
         << " game seconds per wall second\n";
    mOut.flush();
}

}  // namespace kiln_app
