#pragma once

// Boards the benchmarks run on, built through the model as the game would.
#include "../tests/fixtures/GameHarness.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"

namespace kiln_bench {

/// Factory 1 on its full level-8 board with `heroes` level-1 balls (past the table's limit through
/// the developer switch), shown afresh; returns the view.
inline Kiln::Factory* ShowFullBoard(Kiln::test::GameHarness& game, int heroes) {
    using namespace Kiln;
    FactoryInfo* info = FactoryDataMgr::Instance()->CurFactoryInfo();
    info->DebugInfiniteHeroNum = true;
    info->mKeyLayoutLevel.SetVal(8);
    info->ResetLayout(false);
    info->mKeyLayoutPinNum.SetVal(info->mRefLayout->PinMaxNum);
    while (info->mHeroNum() < heroes)
        info->SummonHero(1);
    auto* mgr = game.launch()->gameObject().GetComponent<GameViewMgr>();
    mgr->mCurFacView->ClearData();
    mgr->mCurFacView = mgr->CreateView(info);
    return mgr->mCurFacView;
}

}  // namespace kiln_bench
