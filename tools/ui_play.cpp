// Plays factory 1 from its first hero to the unlock of factory 2 with the mouse only: the player
// of tests/ui/play/UiPlayer.h clicks the main window's controls by their screen positions through
// the real input and event system, on a 1280 x 720 headless screen and a fixed 1/60 s frame.
// Prints one line a game minute and the game time of the unlock.
//   ui_play [max game minutes, default 240]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "fixtures/GameHarness.h"
#include "ui/play/ScreenPointer.h"
#include "ui/play/UiPlayer.h"
#include "world/InputPointerSource.h"

namespace {

// A person's pace: one click every quarter second at most.
constexpr double kTurnSeconds = 0.25;

bool SecondUnlocked() {
    Kiln::FactoryInfo* second = Kiln::FactoryDataMgr::Instance()->FactoryOfID(2);
    return second && second->IsUnlock();
}

void PrintMinute(int minute, const std::map<std::string, int>& clicks) {
    Kiln::FactoryInfo& f = *Kiln::FactoryDataMgr::Instance()->CurFactoryInfo();
    std::printf("t=%d min fac=%d layout=%d pins=%d heroes=%d maxlv=%d coins=%.0f income=%.2f clicks:", minute,
                Kiln::FactoryDataMgr::Instance()->CurFacID(), f.mLayoutLevel(), f.mCurPinNum(), f.mHeroNum(),
                f.CurMaxHeroLevel(), Kiln::CoinMgr::Instance()->mCoin(), f.IncomePerSec());
    for (const auto& [name, count] : clicks)
        std::printf(" %s=%d", name.c_str(), count);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const double maxMinutes = argc > 1 ? std::atof(argv[1]) : 240.0;
    engine::Screen::SetSize(1280, 720);
    Kiln::test::GameHarness game;
    game.Launch();
    engine::UiSystem::Install(game.engine());
    Kiln::InputPointerSource pointer;
    Kiln::PointerSource::SetCurrent(&pointer);
    game.RunUntilReady();
    game.RunSeconds(1.0);
    Kiln::test::ScreenPointer mouse([&game] { game.engine().RunFrame(Kiln::test::GameHarness::kDt); });
    Kiln::test::UiPlayer player(mouse);
    std::map<std::string, int> clicks;
    int minutes = 0;
    double nextTurn = engine::Time::GameTime();
    while (!SecondUnlocked() && engine::Time::GameTime() < maxMinutes * 60.0) {
        if (engine::Time::GameTime() >= nextTurn) {
            nextTurn += kTurnSeconds;
            if (const std::string clicked = player.Turn(); !clicked.empty()) ++clicks[clicked];
        } else {
            game.engine().RunFrame(Kiln::test::GameHarness::kDt);
        }
        while (engine::Time::GameTime() >= (minutes + 1) * 60.0)
            PrintMinute(++minutes, clicks);
    }
    const bool unlocked = SecondUnlocked();
    PrintMinute(minutes, clicks);
    std::printf("%s at game time %.1f s (%.1f min), %lld frames\n",
                unlocked ? "factory 2 unlocked through the UI" : "factory 2 still locked",
                engine::Time::GameTime(), engine::Time::GameTime() / 60.0,
                static_cast<long long>(engine::Time::FrameCount()));
    Kiln::PointerSource::SetCurrent(nullptr);
    return unlocked ? 0 : 1;
}
