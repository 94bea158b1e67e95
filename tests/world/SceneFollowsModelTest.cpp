/*
 * Boots the game, changes the factory's model and checks that the scene's views follow. Most
 * changes go through FactoryInfo; the view is then read at once or after some frames, because
 * merges, board swaps and new boards finish over time. Where a test replaces the board or the
 * factory view, it has to fetch the pointer again through View(). Log captures tell an expected
 * complaint from a silent run.
 */
#include "WorldFixture.h"

#include "economy/CoinMgr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace {
// Each comparison adds 0 or 1, so every line that is not Info counts, whatever its severity.
std::size_t Complaints(const engine::LogCapture& log) {
    std::size_t n = 0;
    for (const auto& line : log.Lines())
        n += line.type != engine::LogType::Info;
    return n;
}
}  // namespace

namespace Kiln::test {

TEST_F(WorldTest, FirstStartShowsTheBoardWithOneBallThatEarns) {
    Factory* view = View();
    ASSERT_NE(view->mLayout, nullptr);
    EXPECT_EQ(view->mLayout->mJumpBoardsList.size(), 5u);
    ASSERT_EQ(view->mHeros.size(), 1u);
    const double before = Info()->mCoinBean->mCoin();
    game.RunSeconds(10.0);
    EXPECT_GT(Info()->mCoinBean->mCoin(), before);
}

}  // namespace Kiln::test

namespace Kiln::test {

TEST_F(WorldTest, SummonAddsAViewOnlyForTheFactoryShown) {
    Summon(1);
    EXPECT_EQ(View()->mHeros.size(), 2u);
    // Factory 2 is unlocked but not entered, so the view still belongs to the first factory while
    // the second one's model gains a hero.
    FactoryDataMgr::Instance()->DebugUnlock(2);
    FactoryDataMgr::Instance()->FactoryOfID(2)->OnSuccessUpSummon(1, false);
    EXPECT_EQ(View()->mHeros.size(), 2u) << "another factory's hero gets no view here";
}

// The starting ball and the two summoned ones make the three that merge. The model changes at
// once, but the view of the new ball waits for the 1.1 s animation: none at 1.0 s, one at 1.2 s.
TEST_F(WorldTest, MergeRemovesThreeViewsAtOnceAndAddsOneAfterTheAnimation) {
    Info()->mKeyLayoutLevel.SetVal(2);  // level-1 balls merge once the board allows level 2
    Summon(2);
    ASSERT_EQ(View()->mHeros.size(), 3u);
    Info()->OnSuccessMergeHero();
    EXPECT_TRUE(View()->mHeros.empty());
    EXPECT_EQ(View()->mMergeAnims.size(), 1u);
    game.RunSeconds(1.0);  // the animation takes 0.3 + 0.8 s
    EXPECT_TRUE(View()->mHeros.empty());
    game.RunSeconds(0.2);
    ASSERT_EQ(View()->mHeros.size(), 1u);
    EXPECT_TRUE(View()->mMergeAnims.empty());
    EXPECT_EQ(View()->mHeros.begin()->second->mHeroState, HeroState::ReturnBorn);
}

// Two merges in a row: the second may not take the first one's ball, whose view is still to come.
TEST_F(WorldTest, AMergeDuringAnotherMergesAnimationLeavesItsNewBallAlone) {
    Info()->mKeyLayoutLevel.SetVal(3);
    Summon(2, 1);
    Summon(2, 2);  // with the first merge's ball, three of level 2
    engine::LogCapture log;
    Info()->OnSuccessMergeHero();
    // Read right after the merge, while the new ball is still the last one in the model's list.
    const int born = Info()->mHeros.back()->mHeroID;
    EXPECT_EQ(Info()->CanMergeHero().mCheckStatus, CheckStatus::Fail_InvalidCondition);
    Info()->OnSuccessMergeHero();
    // The count includes the ball still being born, so it stays 3 although CanMergeHero refuses:
    // being in the model is not enough to be merged.
    EXPECT_EQ(Info()->GetHeroNumByLevel(2), 3) << "the second merge found nothing to merge";

    game.RunSeconds(1.2);
    ASSERT_NE(View()->GetHeroViewWithID(born), nullptr) << "the first merge's ball appears";
    // Waits at most 5 s in steps of 0.1 s, since the time the ball needs to get back to the pipe
    // is not fixed here. If it never gets there, the assertion below fails instead of the loop
    // hanging.
    for (double t = 0; t < 5 && View()->GetHeroViewWithID(born)->mHeroState != HeroState::Pipe; t += 0.1)
        game.RunSeconds(0.1);
    ASSERT_TRUE(Info()->CanMergeHero().mSuccess) << "once it is back in the pipe it may merge";
    Info()->OnSuccessMergeHero();
    game.RunSeconds(1.2);
    EXPECT_FALSE(log.Contains("mergeHeros"));
    // Equal sizes rule out leftover views, and the loop below rules out a ball without one;
    // neither check is enough alone.
    ASSERT_EQ(View()->mHeros.size(), Info()->mHeros.size());
    for (const auto& hero : Info()->mHeros)
        EXPECT_NE(View()->GetHeroViewWithID(hero->mHeroID), nullptr) << "every ball has its view";
}

// A ball draws its trail on the board; a board swap clears it and brings it back 0.1 s later; a
// ball of the drop game has none.
TEST_F(WorldTest, BallsDrawTheirTrailOnTheBoardOnly) {
    Hero* ball = View()->mHeros.begin()->second;
    ASSERT_NE(ball->mTrail, nullptr);
    game.RunSeconds(2.0);
    EXPECT_TRUE(ball->mTrail->emitting);
    // The trail must hold points before the swap, or finding it empty afterwards would prove
    // nothing.
    EXPECT_GT(ball->mTrail->points().size(), 2u);
    Info()->OnSuccessUpLayout();
    EXPECT_FALSE(ball->mTrail->emitting);
    EXPECT_TRUE(ball->mTrail->points().empty()) << "no streak to the new board's path";
    game.RunSeconds(0.15);
    EXPECT_TRUE(ball->mTrail->emitting);

    Info()->SetHeroCompletionTimes(1, 3);
    Info()->EnterDeputyGamePlay();
    Info()->CreateDeputyHeroes();
    // Without this, an empty list would let the loop below pass without checking a single ball.
    ASSERT_FALSE(View()->mDeputyHeroes.empty());
    game.RunSeconds(0.5);
    for (Hero* dropped : View()->mDeputyHeroes) {
        EXPECT_FALSE(dropped->mTrail->emitting);
        EXPECT_TRUE(dropped->mTrail->points().empty());
    }
}

TEST_F(WorldTest, LayoutUpgradeClearsTheOldBoardAtTheEndOfTheFrame) {
    // Kept because View()->mLayout points to the new board after the reset. The old board is still
    // read one frame later, so by then it must be switched off rather than freed.
    Layout* old = View()->mLayout;
    Info()->mKeyLayoutLevel.SetVal(2);
    Info()->ResetLayout(true);
    Layout* fresh = View()->mLayout;
    ASSERT_NE(fresh, old);
    EXPECT_TRUE(old->gameObject().activeSelf()) << "both boards exist for the rest of the frame";
    Frames(1);
    EXPECT_FALSE(old->gameObject().activeSelf());
    EXPECT_TRUE(View()->mNeedClearLayouts.empty());
    // Group 1's five boards appear one by one, at least 0.1 s apart.
    const std::size_t first = fresh->mJumpBoardsList.size();
    // Five boards from the start plus five of group 1 make 10. With 0.1 s between them the last
    // cannot be there after 0.25 s, while 1.25 s is ample for all.
    EXPECT_LT(first, 10u);
    game.RunSeconds(0.25);
    EXPECT_LT(fresh->mJumpBoardsList.size(), 10u);
    game.RunSeconds(1.0);
    EXPECT_EQ(fresh->mJumpBoardsList.size(), 10u);
}

// The new boards of an upgrade appear one by one: each shows its mesh a frame after its effect.
TEST_F(WorldTest, UpgradeShowsTheNewBoardsOneByOne) {
    Info()->mKeyLayoutLevel.SetVal(2);
    Info()->ResetLayout(true);
    Layout& board = *View()->mLayout;
    engine::Transform& group1 = *board.mModel->GetChild(1);
    // Counts the slots whose mesh is switched on. Each child of the group must carry a
    // MeshRenderer, as the pointer is used unchecked.
    auto shown = [&group1] {
        int n = 0;
        for (engine::Transform* slot : group1.children())
            n += slot->gameObject().GetComponent<engine::MeshRenderer>()->enabled() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 0);
    std::vector<double> appeared;
    for (int frame = 1; frame <= 90; ++frame) {
        Frames(1);
        const int now = shown();
        // `appeared` has one entry per board seen so far. With two entries, a count of 3 is the
        // next board, while 4 means that two came in the same frame.
        ASSERT_LE(now, static_cast<int>(appeared.size()) + 1) << "one board at a time, frame " << frame;
        if (now > static_cast<int>(appeared.size())) appeared.push_back(frame * GameHarness::kDt);
    }
    // Compares neighbouring times; the 1e-6 only absorbs rounding in frame * kDt.
    for (std::size_t i = 1; i < appeared.size(); ++i)
        EXPECT_GE(appeared[i] - appeared[i - 1], 0.1 - 1e-6) << "board " << i;
    EXPECT_EQ(shown(), group1.childCount());
}

// Pins bought during the upgrade, before their boards are placed, are applied once they are.
TEST_F(WorldTest, PinsBoughtWhileTheNewBoardsAppearAreActivated) {
    // Together with the board active from the start, these four fill the first five. The two
    // bought below, one in the upgrade's own frame and one a frame later, bring it to seven:
    // boards 0 to 6.
    for (int i = 0; i < 4; ++i)
        Info()->OnSuccessAddPin();
    engine::LogCapture log;
    Info()->OnSuccessUpLayout();
    Info()->OnSuccessAddPin();
    Frames(1);
    Info()->OnSuccessAddPin();
    game.RunSeconds(1.5);
    const Layout& board = *View()->mLayout;
    ASSERT_EQ(board.mJumpBoardsList.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(board.mJumpBoardsList[static_cast<std::size_t>(i)]->mIsActivated, i <= 6) << "board " << i;
    EXPECT_EQ(Complaints(log), 0u);
}

TEST_F(WorldTest, PinPurchaseActivatesTheNextBoardAndWarnsPastTheEnd) {
    Layout& board = *View()->mLayout;
    EXPECT_TRUE(board.mJumpBoardsList[0]->mIsActivated);
    EXPECT_FALSE(board.mJumpBoardsList[1]->mIsActivated);
    auto color = [&board](int i) {
        return board.mJumpBoardsList[i]->gameObject().GetComponent<engine::MeshRenderer>()->material.color;
    };
    EXPECT_NE(color(1), color(0)) << "an inactive board is shown faded";
    Info()->OnSuccessAddPin();
    EXPECT_TRUE(board.mJumpBoardsList[1]->mIsActivated);
    EXPECT_FALSE(board.mJumpBoardsList[2]->mIsActivated);
    EXPECT_EQ(color(1), color(0)) << "an active board shows its own colour";
    engine::LogCapture log;
    // Sets the number directly, past the last index of a five-board layout (0 to 4), so AddPinView
    // has no board to activate. Its complaint must also be the last line logged, as the text is
    // looked up there.
    Info()->mKeyLayoutPinNum.SetVal(5);
    View()->AddPinView();
    ASSERT_EQ(Complaints(log), 1u);
    EXPECT_NE(log.Lines().back().text.find("试图超出数值范围"), std::string::npos);
}

TEST_F(WorldTest, FactorySwitchShowsTheOtherFactoryAndShowingAgainKeepsOneViewPerHero) {
    FactoryDataMgr::Instance()->DebugUnlockAndEnter(2);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->mFacInfo->RefFactoryID(), 2);
    EXPECT_EQ(View()->mHeros.size(), 1u);
    Brisk::Send::SendMsg(Brisk::SendType::FactoryChange);  // the same factory shown again
    EXPECT_EQ(View()->mHeros.size(), 1u);
    // mHeros cannot show a view that was dropped from the map but still runs in the scene, so this
    // walks the objects under the hero parent. Only those that still hold a mHeroInfo count.
    std::size_t live = 0;
    for (Hero* h : View()->HeroParent()->gameObject().GetComponentsInChildren<Hero>())
        live += h->mHeroInfo != nullptr;
    EXPECT_EQ(live, 1u) << "old views were cleared, not left paying";
}

// Start positions step along the path by the layout's offset; a crowd larger than the path holds
// (the unlimited-heroes switch) must not put the rest at its end, where they would all drop from
// one spot in the first step.
TEST_F(WorldTest, BallsBeyondThePathsEndStartInTheQueue) {
    Info()->DebugInfiniteHeroNum = true;
    Info()->mKeyLayoutLevel.SetVal(8);
    Info()->ResetLayout(false);
    while (Info()->mHeroNum() < 60)
        Info()->SummonHero(1);
    const float offset = Info()->mSplineOffset();
    ASSERT_GT(60.f * offset, 1.5f) << "the test needs more balls than the path holds";
    // Start positions are given out when a view is built, so the view is built anew with all 60
    // balls already in the model.
    Mgr()->mCurFacView->ClearData();
    Mgr()->mCurFacView = Mgr()->CreateView(Info());
    int onPath = 0, queued = 0;
    for (const auto& [id, hero] : View()->mHeros) {
        if (hero->mHeroState == HeroState::Stair_Spline) {
            ++onPath;
            EXPECT_LE(hero->mSplinePos(), 1.f);
        } else if (hero->mHeroState == HeroState::Pipe) {
            ++queued;
        }
    }
    // Positions start at 0, hence the + 1. With an offset of 0.03, 1 / 0.03 is cut to 33, so 34
    // balls stand at 0 to 0.99 and the other 26 queue.
    const int pathHolds = static_cast<int>(1.f / offset) + 1;
    EXPECT_EQ(onPath, pathHolds);
    EXPECT_EQ(queued, 60 - pathHolds);
    Frames(3);
    int dropping = 0;
    for (const auto& [id, hero] : View()->mHeros)
        dropping += hero->mHeroState == HeroState::Stair_Physics;
    EXPECT_LE(dropping, 1) << "only the ball at the path's end drops at once";
}

TEST_F(WorldTest, AMissingTemplateIsSkippedNotFatal) {
    Info()->mHeros.front()->mRefHero->PrefabName = "Ball_Nowhere";
    engine::LogCapture log;
    // Removes the existing view first, so that CreateQueueHeros has to look up the missing
    // template.
    View()->ClearAllHeroes();
    View()->CreateQueueHeros();
    const std::size_t first = Complaints(log);
    EXPECT_GE(first, 1u);
    View()->CreateQueueHeros();
    EXPECT_TRUE(View()->mHeros.empty());
    EXPECT_EQ(Complaints(log), first) << "reported on the first try only";
    // The scene must also survive running on without the ball's view.
    Frames(2);
}

}  // namespace Kiln::test
