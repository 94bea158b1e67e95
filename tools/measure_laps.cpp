// Runs every factory type and layout level headless on a full board (all pins, the level's
// hero count, level-1 balls, speed 1) and compares the coins the hits really earn with the
// estimate IncomeBasePerSec, which assumes one paying hit per active board per LapTime.
// Prints one table row per board; the measured lap is what LapTime should say.
#include <cstdio>

#include "data/refs/RefLayout.h"
#include "economy/HeroInfo.h"
#include "fixtures/GameHarness.h"
#include "framework/messages/EventManager.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"

namespace {

constexpr double kWarmUpSeconds = 30.0;
constexpr double kMeasureSeconds = 120.0;
constexpr int kTypes = 6;
constexpr int kLevels = 8;

struct Row {
    double lapTable = 0, lapMeasured = 0, estimate = 0, measured = 0;
    int heroes = 0, pins = 0;
};

// A full board of factory `facID` at `level`, shown from scratch.
void ShowFullBoard(Kiln::test::GameHarness& game, int facID, int level) {
    using namespace Kiln;
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    registry->DebugUnlock(facID);
    FactoryInfo* info = registry->FactoryOfID(facID);
    info->mKeyLayoutLevel.SetVal(level);
    info->ResetLayout(false);
    info->mKeyLayoutPinNum.SetVal(info->mRefLayout->PinMaxNum);
    while (info->mHeroNum() < info->mHeroMaxNum())
        info->SummonHero(1);
    if (registry->CurFacID() != facID) registry->DebugUnlockAndEnter(facID);
    auto* mgr = game.launch()->gameObject().GetComponent<GameViewMgr>();
    if (mgr->mCurFacView) mgr->mCurFacView->ClearData();
    mgr->mCurFacView = mgr->CreateView(info);
}

Row Measure(int facID, int level) {
    using namespace Kiln;
    test::GameHarness game;
    game.Launch();
    game.RunUntilReady();
    ShowFullBoard(game, facID, level);
    game.RunSeconds(kWarmUpSeconds);
    double earned = 0;
    auto listener = Brisk::EventManager::AddListener<Brisk::LGEventEarnCoin>(
        [&earned, facID](const Brisk::LGEventEarnCoin& e) {
            if (e.mFactoryID == facID) earned += e.mCoin;
        });
    game.RunSeconds(kMeasureSeconds);
    Brisk::EventManager::RemoveListener(listener);
    FactoryInfo* info = FactoryDataMgr::Instance()->FactoryOfID(facID);
    Row row;
    row.lapTable = info->mRefLayout->LapTime;
    row.heroes = info->mHeroNum();
    row.pins = info->mCurPinNum();
    row.estimate = info->IncomeBasePerSec();
    row.measured = earned / kMeasureSeconds;
    row.lapMeasured = row.measured > 0 ? row.lapTable * row.estimate / row.measured : 0;
    return row;
}

}  // namespace

int main() {
    engine::Log::SetEchoToStderr(false);
    std::printf("type level heroes pins LapTime measured_lap estimate/s measured/s ratio\n");
    for (int type = 1; type <= kTypes; ++type) {
        for (int level = 1; level <= kLevels; ++level) {
            const Row r = Measure(type, level);
            std::printf("%c %d %d %d %.1f %.2f %.3f %.3f %.3f\n", 'A' + type - 1, level, r.heroes, r.pins,
                        r.lapTable, r.lapMeasured, r.estimate, r.measured,
                        r.estimate > 0 ? r.measured / r.estimate : 0.0);
            std::fflush(stdout);
        }
    }
    return 0;
}
