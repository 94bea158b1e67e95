/*
 * Checks a ball's lap state by state: pipe, stairs, rise or drop, return, and the hits that earn
 * coins on the way. Board builds a fresh view of a chosen factory and level and leaves its first
 * ball in hero; a test then sets state and position by hand, makes a step or trigger call and
 * reads the result. The counter earnings is fed by the earn event, not by looking into the ball.
 * Other tests let queues and falling balls run over many frames.
 */
#include <functional>
#include <set>
#include <utility>

#include "WorldFixture.h"
#include "economy/HeroInfo.h"
#include "engine/path/SplineFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/messages/EventManager.h"
#include "world/JumpBoard.h"

namespace Kiln::test {

/// One ball on a chosen board, driven by hand: state, place, one step, look.
class HeroStateTest : public WorldTest {
protected:
    // Points hero at a ball of a new view, so a ball taken from an earlier board must not be used
    // after it. Also sets earnings back to 0 and adds the listener that counts.
    void Board(int facID, int level) {
        FactoryDataMgr* registry = FactoryDataMgr::Instance();
        registry->DebugUnlock(facID);
        FactoryInfo* info = registry->FactoryOfID(facID);
        // Level first, then the layout reset, then the view below, which is created from this
        // info; a view made earlier would show the old level.
        info->mKeyLayoutLevel.SetVal(level);
        info->ResetLayout(false);
        if (registry->CurFacID() != facID) registry->DebugUnlockAndEnter(facID);
        Mgr()->mCurFacView->ClearData();
        Mgr()->mCurFacView = Mgr()->CreateView(info);
        ASSERT_NE(View(), nullptr);
        ASSERT_FALSE(View()->mHeros.empty());
        hero = View()->mHeros.begin()->second;
        earnings = 0;
        listener = Brisk::EventManager::AddListener<Brisk::LGEventEarnCoin>(
            [this](const Brisk::LGEventEarnCoin&) { ++earnings; });
    }
    void TearDown() override { Brisk::EventManager::RemoveListener(listener); }

public:
    Layout& L() const { return *View()->mLayout; }
    engine::SplineFollower& Follower() const { return *hero->mSplineController; }
    engine::Collider& Tagged(const char* tag, bool activeBoard) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->tag = tag;
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        // For other tags activeBoard has no effect: the object is then a bare trigger box, which
        // is enough for the catch floor.
        if (std::string(tag) == "CheckPoint") {
            auto* board = go->AddComponent<JumpBoard>();
            board->SetData(FactoryType::A, &L());
            board->SetAvailable(activeBoard, false);
        }
        return *box;
    }

    /// The board's first two balls, queued at the born point: the second is the one ahead.
    std::pair<Hero*, Hero*> TwoQueuedAtTheBornPoint() {
        if (View()->mHeros.size() < 2) Summon(1);
        Hero* back = View()->mHeros.begin()->second;
        Hero* front = std::next(View()->mHeros.begin())->second;
        // Both stand on exactly the same spot, so neither is ahead by position and the rule for
        // ties decides.
        for (Hero* h : {back, front}) {
            h->mHeroState = HeroState::Pipe;
            h->transform().SetPosition(L().mBornPos->position());
        }
        return {back, front};
    }

    Hero* hero = nullptr;
    int earnings = 0;
    Brisk::EventManager::Listener<Brisk::LGEventEarnCoin> listener;
};

// A starting situation and the state expected one step later. place puts the ball at the very end
// of a phase, so a single LogicUpdate has to make the change.
struct Transition {
    const char* name;
    int facID, level;
    std::function<void(HeroStateTest&, Hero&)> place;
    HeroState expected;
};

TEST_F(HeroStateTest, EachStepOfTheLapLeadsToTheNextState) {
    const Transition cases[] = {
        {"pipe reaches the path start", 1, 1,
         [](HeroStateTest& t, Hero& h) {
             h.mHeroState = HeroState::Pipe;
             h.transform().SetPosition(t.L().mSplineStartPos->position());
         },
         HeroState::Stair_Spline},
        {"stairs end on a trampoline board: rise", 1, 1,
         [](HeroStateTest& t, Hero& h) {
             h.mHeroState = HeroState::Stair_Spline;
             t.Follower().SetSpline(t.L().mCurvySpline);
             // 1 is the end of the path. The next case places the ball the same way; just the
             // level differs, 1 here and 7 there, and decides between rise and drop.
             t.Follower().SetPosition(1.f);
         },
         HeroState::Rise},
        {"stairs end on a physics board (A level 7): drop", 1, 7,
         [](HeroStateTest& t, Hero& h) {
             h.mHeroState = HeroState::Stair_Spline;
             t.Follower().SetSpline(t.L().mCurvySpline);
             t.Follower().SetPosition(1.f);
         },
         HeroState::Stair_Physics},
        {"rise reaches the top: return path", 1, 1,
         [](HeroStateTest& t, Hero& h) {
             h.mHeroState = HeroState::Rise;
             h.transform().SetPosition(t.L().mRisePos->position());
         },
         HeroState::ReturnStart},
        {"type F rise reaches the top: stairs again", 6, 1,
         [](HeroStateTest& t, Hero& h) {
             // Placed like the case before it; on factory 6 the ball skips the return path and
             // goes straight back to the stairs.
             h.mHeroState = HeroState::Rise;
             h.transform().SetPosition(t.L().mRisePos->position());
         },
         HeroState::Stair_Spline},
        {"return path ends: stairs", 1, 1,
         [](HeroStateTest& t, Hero& h) {
             h.mHeroState = HeroState::ReturnStart;
             t.Follower().SetSpline(t.L().mCurvySplineReturn);
             t.Follower().SetPosition(1.f);
         },
         HeroState::Stair_Spline},
        {"flight back after a merge ends in the pipe", 1, 1,
         [](HeroStateTest& t, Hero& h) {
             h.mHeroState = HeroState::ReturnBorn;
             h.transform().SetPosition(t.L().mBornPos->position());
         },
         HeroState::Pipe},
    };
    for (const Transition& c : cases) {
        SCOPED_TRACE(c.name);
        Board(c.facID, c.level);
        c.place(*this, *hero);
        hero->LogicUpdate();
        EXPECT_EQ(hero->mHeroState, c.expected);
        Brisk::EventManager::RemoveListener(listener);
    }
}

TEST_F(HeroStateTest, AFinishedReturnCountsOneLap) {
    Board(1, 1);
    const int before = Info()->GetHeroCompletionTimes();
    hero->mHeroState = HeroState::ReturnStart;
    Follower().SetSpline(L().mCurvySplineReturn);
    Follower().SetPosition(1.f);
    hero->LogicUpdate();
    EXPECT_EQ(Info()->GetHeroCompletionTimes(), before + 1);
}

TEST_F(HeroStateTest, CoinCoolDownDropsASecondHitWithinATenthOfASecond) {
    Board(1, 1);
    hero->mHeroState = HeroState::Stair_Spline;
    engine::Collider& a = Tagged("CheckPoint", true);
    // Two separate boards, so the refused hit is due to the ball's own cool-down and not to a
    // board being paid twice.
    engine::Collider& b = Tagged("CheckPoint", true);
    hero->OnTriggerEnter(a);
    hero->OnTriggerEnter(b);
    EXPECT_EQ(earnings, 1);
    for (int i = 0; i < 7; ++i)  // 7 frames of 1/60 s pass the 0.1 s cool-down
        hero->LogicUpdate();
    hero->OnTriggerEnter(b);
    EXPECT_EQ(earnings, 2);
}

TEST_F(HeroStateTest, InactiveBoardsAndTheWrongStatesPayNothing) {
    Board(1, 1);
    hero->mHeroState = HeroState::Stair_Spline;
    // Right state, inactive board; then, below, active board, wrong state. Each hit lacks one
    // condition, so each is refused for its own reason.
    hero->OnTriggerEnter(Tagged("CheckPoint", false));
    hero->mHeroState = HeroState::Rise;
    hero->OnTriggerEnter(Tagged("CheckPoint", true));
    EXPECT_EQ(earnings, 0);
}

TEST_F(HeroStateTest, LevelEightPaysEachBoardOncePerDrop) {
    Board(1, 8);
    hero->mHeroState = HeroState::Stair_Physics;
    engine::Collider& board = Tagged("CheckPoint", true);
    hero->OnTriggerEnter(board);
    // Lifts the cool-down by hand, so the second hit is refused because the board was already paid
    // in this drop.
    hero->isCanAddCoin = true;
    hero->OnTriggerEnter(board);
    EXPECT_EQ(earnings, 1);
    hero->ClearJumpBoardList();
    hero->OnTriggerEnter(board);
    EXPECT_EQ(earnings, 2) << "a new drop pays the board again";
}

TEST_F(HeroStateTest, CatchFloorSendsTheBallBackToThePipe) {
    Board(1, 3);
    hero->mHeroState = HeroState::Stair_Physics;
    hero->transform().SetPosition(engine::Vec3(0.f, -13.f, 0.f));
    hero->OnTriggerEnter(Tagged("TriggerFloor", false));
    EXPECT_EQ(hero->mHeroState, HeroState::Pipe);
    EXPECT_LT(glm::length(hero->transform().position() - L().mBornPos->position()), 1e-4f);
}

// Knocked off the board in the drop, out past the catch floor's edges: the ball falls by the floor
// without touching it, and must still come back to the pipe rather than fall for ever.
TEST_F(HeroStateTest, BallFallingPastTheCatchFloorsEdgesComesBack) {
    struct Case {
        const char* name;
        int facID, level;
        engine::Vec3 offBoard;
    };
    for (const Case& c :
         {Case{"in front", 1, 8, {0.f, -5.f, 25.f}}, Case{"far side", 1, 8, {45.f, -5.f, 0.f}},
          Case{"type F", 6, 3, {0.f, -5.f, -25.f}}}) {
        SCOPED_TRACE(c.name);
        Board(c.facID, c.level);
        // Setting the state alone moves nothing: the ball is also taken off its path, given
        // gravity and made solid, so physics carries it down beside the board.
        hero->mHeroState = HeroState::Stair_Physics;
        hero->mSplineController->SetSpline(nullptr);
        hero->mRigidbody->useGravity = true;
        hero->mCollider->isTrigger = false;
        hero->transform().SetPosition(c.offBoard);
        Frames(30);
        EXPECT_EQ(hero->mHeroState, HeroState::Stair_Physics) << "still falling beside the board";
        // Half a second has passed and 2.5 s more follow, 3 s in all for the ball to be fetched
        // back. The height check then rules out a ball still sinking far below.
        Frames(150);
        EXPECT_NE(hero->mHeroState, HeroState::Stair_Physics);
        EXPECT_GT(hero->transform().position().y, -20.f);
    }
}

TEST_F(HeroStateTest, TypeFPaysOneHitWhenItReachesTheRisePoint) {
    Board(6, 2);
    hero->mHeroState = HeroState::ReadyRise;
    // 0.05 away is near enough to arrive within one step. No collider is touched, so the coin
    // comes from the arrival itself.
    hero->mReadyRiseTarget = hero->transform().position() + engine::Vec3(0.05f, 0.f, 0.f);
    hero->LogicUpdate();
    EXPECT_EQ(hero->mHeroState, HeroState::Rise);
    EXPECT_EQ(earnings, 1);
}

TEST_F(HeroStateTest, QueuedBallWaitsForTheOneAheadAtTheSameHeight) {
    Board(1, 1);
    const auto [low, high] = TwoQueuedAtTheBornPoint();
    ASSERT_EQ(View()->mHeros.size(), 2u);
    // Each ball is told of the other. One must yield: high gets no front ball, because two balls
    // waiting for each other would never move.
    low->OnTriggerStay(*high->mCollider);
    high->OnTriggerStay(*low->mCollider);
    EXPECT_EQ(low->mFrontHero, high);
    EXPECT_EQ(high->mFrontHero, nullptr);
    const engine::Vec3 before = low->transform().position();
    low->LogicUpdate();
    EXPECT_EQ(low->transform().position(), before) << "too close: it waits";
}

}  // namespace Kiln::test

namespace Kiln::test {

// Far more balls than the caps allow (a developer switch) on a type F board: a close ball's
// slow speed would be 0, and a queue of them at the stairs would never start again.
TEST_F(HeroStateTest, ACrowdedTypeFBoardKeepsEveryBallEarning) {
    Board(6, 1);
    // Lifts the cap on balls; with the one already there, Summon(59) makes 60.
    Info()->DebugInfiniteHeroNum = true;
    Summon(59);
    ASSERT_EQ(View()->mHeros.size(), 60u);
    // Thirty seconds pass before counting, so early landings do not hide a queue that stalls
    // later.
    game.RunSeconds(30.0);
    // A set of ball ids, so one ball paying often cannot make up for another that is stuck.
    std::set<int> earned;
    auto paid = Brisk::EventManager::AddListener<Brisk::LGEventEarnCoin>(
        [&earned](const Brisk::LGEventEarnCoin& e) { earned.insert(e.mTargetID); });
    // A stalled queue never starts again; a slow one drains within the two minutes.
    game.RunSeconds(120.0);
    Brisk::EventManager::RemoveListener(paid);
    EXPECT_EQ(earned.size(), 60u) << "every ball landed at least once in two minutes";
}

}  // namespace Kiln::test

namespace Kiln::test {

// A queued ball held by the one ahead skips its steps while nothing it read changed; any change
// the front rule reads must start it again on its very next step, as a ball stepped in full would.
TEST_F(HeroStateTest, AWaitingBallGoesOnOnceWhatHeldItChanges) {
    // The changes take front first, while TwoQueuedAtTheBornPoint returns back first.
    const std::pair<const char*, std::function<void(Hero & front, Hero & back)>> changes[] = {
        {"the one ahead moves a little, still touching",
         [](Hero& front, Hero&) {
             front.transform().SetPosition(front.transform().position() + engine::Vec3(0.f, -1.005f, 0.f));
         }},
        {"the one ahead goes back to the pool", [](Hero& front, Hero&) { front.ClearData(); }},
        {"the one ahead is hidden", [](Hero& front, Hero&) { front.gameObject().SetActive(false); }},
        {"the ball itself is moved back",
         [](Hero&, Hero& back) {
             back.transform().SetPosition(back.transform().position() + engine::Vec3(0.f, 2.f, 0.f));
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Board(1, 1);
        const auto [back, front] = TwoQueuedAtTheBornPoint();
        back->OnTriggerStay(*front->mCollider);
        // The first step works out that the ball is held; the second, below, is the one that may
        // be skipped.
        back->StepLap();
        ASSERT_EQ(back->mFrontHero, front);
        const engine::Vec3 held = back->transform().position();
        back->StepLap();
        ASSERT_EQ(back->transform().position(), held) << "still held";
        change(*front, *back);
        // Read again after the change, since the last case moves the ball itself.
        const engine::Vec3 before = back->transform().position();
        back->StepLap();
        EXPECT_NE(back->transform().position(), before) << "it goes on at once";
        // Called by hand to take the listener off before the next Board adds its own.
        TearDown();
    }
}

}  // namespace Kiln::test
