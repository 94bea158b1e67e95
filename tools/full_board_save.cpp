// Writes a save whose factory 1 shows a full board: the layout at `level` (default: the top of
// the table), every jump board bought, heroes up to the board's limit. Frame-rate runs start on it.
//   full_board_save DIR [level]   -> DIR/save.db
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/io/SettingsStore.h"
#include "fixtures/GameHarness.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: full_board_save DIR [level]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    Kiln::test::GameHarness game;
    game.Launch();
    game.RunUntilReady();
    Kiln::FactoryInfo& info = *Kiln::FactoryDataMgr::Instance()->CurFactoryInfo();
    const int level = argc > 2 ? std::atoi(argv[2]) : Kiln::FactoryInfo::MaxLayoutLevel();
    info.mKeyLayoutLevel.SetVal(level);
    info.ResetLayout(true);
    info.mKeyLayoutPinNum.SetVal(info.mRefLayout->PinMaxNum);
    while (info.mHeroNum() < info.mHeroMaxNum())
        info.SummonHero(1);
    game.RunSeconds(1.0);
    std::printf("factory 1: layout %d, pins %d, heroes %d\n", info.mLayoutLevel(), info.mCurPinNum(),
                info.mHeroNum());
    game.Stop();
    // Closing folds the journal into the file, so one file carries the whole save.
    engine::SettingsStore::Instance().Flush();
    engine::SettingsStore::Instance().Close();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::copy_file(game.SaveFile(), dir / engine::SettingsStore::kSaveFileName,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "cannot write %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
