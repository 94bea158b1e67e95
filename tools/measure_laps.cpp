// Runs every factory type and layout level headless on a full board (all pins, the level's
// hero count, level-1 balls, speed 1) and compares the coins the hits really earn with the
// estimate IncomeBasePerSec, which assumes one paying hit per active board per LapTime.
// Prints one table row per board; the measured lap is what LapTime should say.
// Usage: measure_laps [FRAME_TIME [TYPES]]: frame time in seconds (default 1/60) and how many of
// the factory types to run (default all six).
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/refs/RefLayout.h"
#include "economy/HeroInfo.h"
#include "fixtures/FullBoard.h"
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
    double lapTable = 0, lapMeasured = 0, estimate = 0, measured = 0, lapsPerHero = 0;
    int heroes = 0, pins = 0;
};

Row Measure(int facID, int level, float dt) {
    using namespace Kiln;
    test::GameHarness game;
    game.Launch();
    game.RunUntilReady();
    test::ShowFullBoard(game, facID, level);
    game.RunSeconds(kWarmUpSeconds, dt);
    double earned = 0;
    auto listener = Brisk::EventManager::AddListener<Brisk::LGEventEarnCoin>(
        [&earned, facID](const Brisk::LGEventEarnCoin& e) {
            if (e.mFactoryID == facID) earned += e.mCoin;
        });
    FactoryInfo* info = FactoryDataMgr::Instance()->FactoryOfID(facID);
    const int lapsBefore = info->GetHeroCompletionTimes();
    game.RunSeconds(kMeasureSeconds, dt);
    Brisk::EventManager::RemoveListener(listener);
    Row row;
    row.lapTable = info->mRefLayout->LapTime;
    row.heroes = info->mHeroNum();
    row.pins = info->mCurPinNum();
    row.lapsPerHero = double(info->GetHeroCompletionTimes() - lapsBefore) / std::max(1, row.heroes);
    row.estimate = info->IncomeBasePerSec();
    row.measured = earned / kMeasureSeconds;
    row.lapMeasured = row.measured > 0 ? row.lapTable * row.estimate / row.measured : 0;
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(false);
    const float dt = argc > 1 ? std::strtof(argv[1], nullptr) : Kiln::test::GameHarness::kDt;
    const int types = argc > 2 ? std::atoi(argv[2]) : kTypes;
    if (!(dt > 0.f && dt <= 1.f) || types < 1 || types > kTypes) {
        std::fprintf(stderr, "usage: measure_laps [FRAME_TIME [TYPES]]\n");
        return 2;
    }
    double ratioSum = 0, ratioMin = 1e9, ratioMax = 0;
    int boards = 0;
    std::printf("type level heroes pins LapTime measured_lap laps/hero estimate/s measured/s ratio\n");
    for (int type = 1; type <= types; ++type) {
        for (int level = 1; level <= kLevels; ++level) {
            const Row r = Measure(type, level, dt);
            const double ratio = r.estimate > 0 ? r.measured / r.estimate : 0.0;
            ratioSum += ratio;
            ratioMin = std::min(ratioMin, ratio);
            ratioMax = std::max(ratioMax, ratio);
            ++boards;
            std::printf("%c %d %d %d %.1f %.2f %.1f %.3f %.3f %.3f\n", 'A' + type - 1, level, r.heroes,
                        r.pins, r.lapTable, r.lapMeasured, r.lapsPerHero, r.estimate, r.measured, ratio);
            std::fflush(stdout);
        }
    }
    std::printf("frame time %.4f s: real / estimate over %d boards: mean %.3f, min %.3f, max %.3f\n", dt,
                boards, ratioSum / boards, ratioMin, ratioMax);
    return 0;
}
