#pragma once

#include <ostream>

#include "framework/messages/LogicEvents.h"
#include "world/PointerSource.h"

namespace Kiln {
class FactoryInfo;
}

namespace kiln_app {

/// A simple player for headless runs (--autoplay). Once per game second, on the factory shown:
///  1. merge while three heroes of a level can merge;
///  2. unlock and enter the next factory as soon as its price is affordable;
///  3. buy the jump board or the summon whose price pays back soonest, as long as it pays back
///     within kPaybackSeconds of the income it adds (estimated as IncomePerSec does), repeating
///     while something qualifies;
///  4. raise the layout when heroes and jump boards are both full, or when nothing of step 3
///     paid back and the upgrade is affordable (coins would only pile up; a bigger board lets
///     merges and new jump boards go on);
///  5. every kTapInterval seconds, tap the middle of the screen through the pointer seam;
///  6. with missions or achievements switched on, collect every one that can be collected.
/// Once per game minute it prints one line starting with "t=" (see MinuteLine), and Finish()
/// prints the summary. Everything it reads is game state, so the same seed and frame time give
/// the same lines; only the "autoplay speed" line depends on the machine.
class AutoPlayer {
public:
    /// Ten minutes: shorter horizons leave the player hoarding once boards get dear.
    static constexpr double kPaybackSeconds = 600.0;
    static constexpr double kDecisionInterval = 1.0;
    static constexpr double kTapInterval = 5.0;
    static constexpr int kMaxBuysPerDecision = 50;

    explicit AutoPlayer(std::ostream& out);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    /// Once per frame, after the game's own frame work.
    void Update();
    /// Prints the summary; `wallSeconds` is the real time the run took.
    void Finish(double wallSeconds);

    /// Coins from hits since the start.
    double EarnedTotal() const { return mEarnedTotal; }
    int Decisions() const { return mDecisions; }

private:
    void Decide(Kiln::FactoryInfo& info);
    bool TryUnlockNext();
    bool BuyBest(Kiln::FactoryInfo& info);
    void MaybeRaiseLayout(Kiln::FactoryInfo& info, bool nothingPaysBack);
    void Tap();
    void CollectMissionsAndAchievements();
    void PrintMinute(int minute);
    void OnEarnCoin(const Brisk::LGEventEarnCoin& evt);
    void OnFactoryUnlock(const Brisk::LGEventFactoryUnlock& evt);
    int UnlockedFactories() const;

    std::ostream& mOut;
    Kiln::InjectedPointer mPointer;
    Kiln::PointerSource* mPreviousPointer = nullptr;
    double mNextDecision = kDecisionInterval;
    double mNextTap = kTapInterval;
    int mMinutesPrinted = 0;
    int mDecisions = 0;
    double mEarnedTotal = 0.0;
    double mEarnedAtMinute = 0.0;
    bool mFinished = false;
};

}  // namespace kiln_app
