#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "WorldFixture.h"

#include "engine/anim/Animation.h"
#include "engine/io/SettingsStore.h"
#include "engine/physics/Rigidbody.h"
#include "framework/messages/BroadcastCallBack.h"
#include "framework/util/Util.h"
#include "world/DeputyLayout.h"
#include "world/FxEarnProxy.h"

namespace Kiln::test {

namespace {
constexpr const char* kRoundLevelKey = "Fac_1_Hero_-1_LV";

/// A zone of the area: its multiplier and where it lies (world x).
struct Zone {
    int mul;
    float minX, maxX;
    float minY, maxY;
};
}  // namespace

/// The game on its first factory, with stored laps, inside the drop game.
class DeputyTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Brisk::Send::RegisterMsg(Brisk::SendType::SettlementIncome, this, &DeputyTest::OnSettled);
    }
    void TearDown() override {
        Brisk::Send::UnregisterMsg(Brisk::SendType::SettlementIncome, this, &DeputyTest::OnSettled);
    }

    void OnSettled(const Brisk::BroadcastArgs&) {
        ++mSettlements;
        if (mCheckZones) mCheckZones();
        for (Hero* ball : mBalls)
            mMovingAtSettlement += ball->IsRigidbodyStop() ? 0 : 1;
    }

    void Enter(int laps) {
        if (laps > 0) Info()->SetHeroCompletionTimes(1, laps);
        Info()->EnterDeputyGamePlay();
        ASSERT_NE(View()->mDeputyLayout, nullptr);
    }
    /// Draws a round and keeps its ball views.
    void Draw() {
        Info()->CreateDeputyHeroes();
        mBalls = View()->mDeputyHeroes;
    }
    double Coins() const { return Info()->mCoinBean->mCoin(); }
    DeputyLayout& Area() const { return *View()->mDeputyLayout; }

    std::vector<Zone> Zones() const {
        std::vector<Zone> zones;
        for (engine::Transform* zone : Area().mBuffArea->children()) {
            const engine::Vec3 p = zone->position();
            zones.push_back(
                {zone->gameObject().tag.back() - '0', p.x - 3.5f, p.x + 3.5f, p.y - 3.f, p.y + 3.f});
        }
        return zones;
    }
    /// The multiplier of the zone a ball at `p` lies in, or -1 outside every zone.
    int ZoneAt(const engine::Vec3& p) const {
        for (const Zone& zone : Zones())
            if (p.x >= zone.minX && p.x <= zone.maxX && p.y >= zone.minY && p.y <= zone.maxY) return zone.mul;
        return -1;
    }
    /// Puts a ball just above the floor of the zone paying `mul`.
    void DropInto(Hero& ball, int mul) {
        for (const Zone& zone : Zones())
            if (zone.mul == mul) {
                const float floorY = Area().mGround->transform().position().y + 0.5f;
                ball.transform().SetPosition({(zone.minX + zone.maxX) / 2.f, floorY + 1.f, 0.f});
            }
    }
    /// Runs until the round is paid or `seconds` have passed; false when it never was.
    bool RunUntilSettled(double seconds) {
        for (double t = 0; t < seconds && mSettlements == 0; t += GameHarness::kDt)
            Frames(1);
        return mSettlements > 0;
    }

    std::vector<Hero*> mBalls;
    /// Runs at each settlement, before the paid balls fall away.
    std::function<void()> mCheckZones;
    int mSettlements = 0;
    int mMovingAtSettlement = 0;
};

TEST_F(DeputyTest, ARoundOfTwentyFallsIntoTheZonesAndSettlesOnlyWhenEveryBallRests) {
    Enter(25);
    Draw();
    ASSERT_EQ(mBalls.size(), 20u);
    const double before = Coins();
    const double unit = Info()->mDeputyHeroList.front()->UnitPrice();
    View()->OpenTheDoor();

    // Wait for the first ball to reach a zone: the others are still on their way.
    double t = 0;
    for (; t < 30 && !View()->mIsReadySettlement && mSettlements == 0; t += GameHarness::kDt)
        Frames(1);
    ASSERT_TRUE(View()->mIsReadySettlement);
    const auto moving =
        std::count_if(mBalls.begin(), mBalls.end(), [](Hero* b) { return !b->IsRigidbodyStop(); });
    EXPECT_GT(moving, 0) << "the round is not over when the first ball arrives";
    EXPECT_EQ(mSettlements, 0);

    ASSERT_TRUE(RunUntilSettled(60.0));
    EXPECT_EQ(mSettlements, 1);
    EXPECT_EQ(mMovingAtSettlement, 0);
    double expected = 0;
    for (Hero* ball : mBalls) {
        const int zone = ZoneAt(ball->transform().position());
        EXPECT_GE(zone, 0) << "each ball rests inside a zone, x " << ball->transform().position().x;
        EXPECT_EQ(ball->mIncomeMul, static_cast<float>(zone)) << "pays the zone it rests in";
        EXPECT_EQ(ball->mHeroState, HeroState::None);
        expected += unit * ball->mIncomeMul;
    }
    EXPECT_NEAR(Coins() - before, expected, 1e-6);
    EXPECT_EQ(Info()->GetHeroCompletionTimes(), 5);
    EXPECT_TRUE(Info()->mDeputyHeroList.empty());
    EXPECT_FALSE(Area().mGround->activeSelf()) << "the floor opens under the paid balls";

    game.RunSeconds(4.5);
    for (Hero* ball : mBalls)
        EXPECT_FALSE(ball->gameObject().activeSelf()) << "paid balls go back to the pool";
}

// Balls that wait long behind the door fall asleep; opening the door must still release them.
TEST_F(DeputyTest, ARoundOpenedTenSecondsAfterTheDrawStillFallsAndSettles) {
    Enter(25);
    Draw();
    game.RunSeconds(10.0);
    View()->OpenTheDoor();
    ASSERT_TRUE(RunUntilSettled(60.0));
    for (Hero* ball : mBalls)
        EXPECT_GE(ZoneAt(ball->transform().position()), 0) << "left the hopper for a zone";
    EXPECT_EQ(Info()->GetHeroCompletionTimes(), 5);
}

// A round whose balls stop without reaching a zone (here the door never opens) is not left
// hanging: it settles as it stands, and the run button comes back.
TEST_F(DeputyTest, ARoundThatStopsMovingAfterOpeningSettlesAsItStands) {
    Enter(3);
    Draw();
    Area().mOpenAniName = "NoSuchClip";
    game.RunSeconds(1.0);
    const double before = Coins();
    engine::LogCapture log;
    View()->OpenTheDoor();
    game.RunSeconds(2.0);
    EXPECT_EQ(mSettlements, 0) << "a few seconds of rest first";
    ASSERT_TRUE(RunUntilSettled(5.0));
    EXPECT_TRUE(log.Contains("settles as it stands"));
    EXPECT_EQ(Coins(), before) << "no ball lies in a zone";
    EXPECT_EQ(Info()->GetHeroCompletionTimes(), 0);
}

// Each ball is paid for the zone it rests in, also when it landed on a divider and rolled from
// one zone into the other.
TEST_F(DeputyTest, FiveHundredBallsArePaidForTheZoneTheyRestIn) {
    Info()->SetHeroCompletionTimes(1, 500);
    int paid = 0;
    int mismatches = 0;
    int outside = 0;
    mCheckZones = [&] {
        for (Hero* ball : mBalls) {
            ++paid;
            const int zone = ZoneAt(ball->transform().position());
            outside += zone < 0 ? 1 : 0;
            mismatches += ball->mIncomeMul == static_cast<float>(std::max(zone, 0)) ? 0 : 1;
        }
    };
    Info()->EnterDeputyGamePlay();
    while (Info()->GetHeroCompletionTimes() > 0) {
        SCOPED_TRACE(paid);
        mSettlements = 0;
        Draw();
        ASSERT_EQ(mBalls.size(), 20u);
        View()->OpenTheDoor();
        ASSERT_TRUE(RunUntilSettled(60.0));
    }
    EXPECT_EQ(paid, 500);
    EXPECT_EQ(mismatches, 0);
    std::printf("paid-zone mismatches: %d of %d balls (%d outside every zone)\n", mismatches, paid, outside);
}

// The next round drawn right after a settlement: the paid balls leave before the new ones appear.
TEST_F(DeputyTest, TwoRoundsBackToBackKeepOnlyTheNewBallsInTheArea) {
    Enter(40);
    Draw();
    View()->OpenTheDoor();
    ASSERT_TRUE(RunUntilSettled(60.0));
    const std::vector<Hero*> paid = mBalls;
    Frames(15);
    mSettlements = 0;
    Draw();
    ASSERT_EQ(mBalls.size(), 20u);
    for (Hero* ball : paid)
        EXPECT_TRUE(std::find(mBalls.begin(), mBalls.end(), ball) != mBalls.end() ||
                    !ball->gameObject().activeSelf())
            << "a paid ball stays in the area";
    View()->OpenTheDoor();
    ASSERT_TRUE(RunUntilSettled(60.0));
    EXPECT_EQ(Info()->GetHeroCompletionTimes(), 0);
}

// One text per paying zone with the sum of its balls, in the middle of the zone, instead of one
// per ball piling up past the board's edge.
TEST_F(DeputyTest, TheSettlementShowsOneSummedTextPerPayingZone) {
    Enter(4);
    Draw();
    ASSERT_EQ(mBalls.size(), 4u);
    const int muls[] = {2, 2, 3, 0};
    for (std::size_t i = 0; i < mBalls.size(); ++i)
        DropInto(*mBalls[i], muls[i]);
    const double unit = Info()->mDeputyHeroList.front()->UnitPrice();
    const std::set<IFlyTxtChild*> before(View()->earnProxyList.begin(), View()->earnProxyList.end());
    ASSERT_TRUE(RunUntilSettled(10.0));
    std::set<std::string> texts;
    int shown = 0;
    for (IFlyTxtChild* child : View()->earnProxyList) {
        if (before.count(child)) continue;
        ++shown;
        auto* text = dynamic_cast<FxEarnProxy*>(child);
        ASSERT_NE(text, nullptr);
        texts.insert(text->txtEarn);
        const int zone = ZoneAt(text->transform().position() - DataMgr::Instance()->FlyEarnTxtOffset);
        EXPECT_TRUE(zone == 2 || zone == 3) << text->txtEarn << " lies in its zone";
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(texts, (std::set<std::string>{"+" + Brisk::Util::ShortStr(4 * unit, false),
                                            "+" + Brisk::Util::ShortStr(3 * unit, false)}));
}

// Each zone pays its multiplier; x0 pays nothing and shows no text. Every ball spends its lap.
TEST_F(DeputyTest, EachZonePaysItsMultiplierAndSpendsTheLap) {
    for (int mul = 0; mul <= 4; ++mul) {
        SCOPED_TRACE("zone x" + std::to_string(mul));
        mSettlements = 0;
        Enter(1);
        Draw();
        ASSERT_EQ(mBalls.size(), 1u);
        const double unit = Info()->mDeputyHeroList.front()->UnitPrice();
        const double before = Coins();
        const std::size_t texts = View()->earnProxyList.size();
        DropInto(*mBalls[0], mul);
        ASSERT_TRUE(RunUntilSettled(10.0));
        EXPECT_NEAR(Coins() - before, unit * mul, 1e-9);
        EXPECT_EQ(View()->earnProxyList.size(), texts + (mul == 0 ? 0 : 1));
        EXPECT_EQ(Info()->GetHeroCompletionTimes(), 0);
        View()->EnterMainGamePlay();
    }
}

// A pooled ball that rested in x4 last round and now never reaches a zone pays nothing.
TEST_F(DeputyTest, ABallRestingOutsideEveryZonePaysNothingEvenWhenReused) {
    Enter(3);
    Info()->mMaxHeroNumPerRoundAtInit = 1;
    Draw();
    DropInto(*mBalls[0], 4);
    ASSERT_TRUE(RunUntilSettled(10.0));
    Hero* reused = mBalls[0];
    game.RunSeconds(4.5);  // back in the pool

    Info()->mMaxHeroNumPerRoundAtInit = 2;
    mSettlements = 0;
    Draw();
    ASSERT_EQ(mBalls.size(), 2u);
    ASSERT_NE(std::find(mBalls.begin(), mBalls.end(), reused), mBalls.end()) << "the pool gives it back";
    Hero* paying = mBalls[0] == reused ? mBalls[1] : mBalls[0];
    const double unit = Info()->mDeputyHeroList.front()->UnitPrice();
    const double before = Coins();
    DropInto(*paying, 1);  // the other stays on the closed door
    ASSERT_TRUE(RunUntilSettled(10.0));
    EXPECT_EQ(reused->mIncomeMul, 0.f);
    EXPECT_NEAR(Coins() - before, unit * 1, 1e-9);
    EXPECT_EQ(Info()->GetHeroCompletionTimes(), 0) << "both laps are spent";
}

// Leaving with a drawn round, whether its balls are still behind the door or already falling.
TEST_F(DeputyTest, LeavingBeforeSettlementPaysNothingKeepsLapsAndReleasesTheRound) {
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "door open" : "door closed");
        const std::size_t observers = DataMgr::Instance()->mProfitSubject.mObservers.size();
        Enter(30);
        const int laps = Info()->GetHeroCompletionTimes();
        Draw();
        for (const auto& hero : Info()->mDeputyHeroList)
            (void)hero->UnitPrice();  // the price wires its sources on the first read
        ASSERT_GT(DataMgr::Instance()->mProfitSubject.mObservers.size(), observers);
        const double before = Coins();
        if (opened) View()->OpenTheDoor();
        game.RunSeconds(1.0);

        View()->EnterMainGamePlay();
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(View()->mDeputyLayout, nullptr);
        EXPECT_TRUE(Info()->mDeputyHeroList.empty());
        EXPECT_EQ(DataMgr::Instance()->mProfitSubject.mObservers.size(), observers);
        EXPECT_FALSE(engine::SettingsStore::Instance().HasKey(kRoundLevelKey));
        for (Hero* ball : mBalls)  // parked, or reused by the rebuilt board
            EXPECT_TRUE(!ball->gameObject().activeInHierarchy() || ball->mHeroState != HeroState::InDeputy);
        game.RunSeconds(3.0);
        EXPECT_EQ(mSettlements, 0);
        EXPECT_EQ(Info()->GetHeroCompletionTimes(), laps) << "no lap spent";
        Info()->mKeyHeroCompletionTimes.SetVal({});
    }
}

TEST_F(DeputyTest, ZonesTakeANewOrderOnEachEntry) {
    std::vector<std::vector<int>> orders;
    std::set<float> places;
    for (int entry = 0; entry < 3; ++entry) {
        Enter(0);
        std::vector<Zone> zones = Zones();
        std::sort(zones.begin(), zones.end(), [](const Zone& a, const Zone& b) { return a.minX < b.minX; });
        std::vector<int> order;
        for (const Zone& zone : zones) {
            order.push_back(zone.mul);
            places.insert(std::round((zone.minX + 3.5f) * 10.f) / 10.f);
        }
        orders.push_back(order);
        View()->EnterMainGamePlay();
    }
    EXPECT_NE(orders[0], orders[1]);
    EXPECT_NE(orders[1], orders[2]);
    EXPECT_EQ(places.size(), 5u) << "zones swap places; no place is shared or lost";
}

TEST_F(DeputyTest, TheAreaReplacesTheBoardAndLeavingRebuildsIt) {
    Summon(4);
    ASSERT_EQ(View()->mHeros.size(), 5u);
    int flyClosed = 0;
    auto onClose = Brisk::BroadcastCallBack::Lambda([&](const Brisk::BroadcastArgs&) { ++flyClosed; });
    Brisk::Send::RegisterMsg(Brisk::SendType::CloseFlyView, onClose);
    const float boardY = CameraMgr::Instance()->mCameraFollow->position().y;

    Enter(5);
    Brisk::Send::UnregisterMsg(Brisk::SendType::CloseFlyView, onClose);
    EXPECT_EQ(View()->mLayout, nullptr);
    EXPECT_TRUE(View()->mHeros.empty());
    EXPECT_TRUE(Brisk::WindowMgr::Instance().IsOpen("DeputyWindow"));
    EXPECT_FALSE(Brisk::WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_FALSE(game.launch()->mIsEnableDrag);
    EXPECT_EQ(flyClosed, 1);
    EXPECT_FLOAT_EQ(CameraMgr::Instance()->mCameraDisMul, Info()->mDeputyCameraDisMul);
    EXPECT_FLOAT_EQ(CameraMgr::Instance()->mCameraFollow->position().y, Info()->mDeputyCameraPosition.y);
    EXPECT_FLOAT_EQ(Area().transform().localPosition().y, 2.3f);
    EXPECT_EQ(Info()->mEnterExtraGameTimes.Val(), 1);

    View()->EnterMainGamePlay();
    ASSERT_NE(View()->mLayout, nullptr);
    EXPECT_EQ(View()->mHeros.size(), 5u);
    EXPECT_TRUE(Brisk::WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_FALSE(Brisk::WindowMgr::Instance().IsOpen("DeputyWindow"));
    EXPECT_TRUE(game.launch()->mIsEnableDrag);
    EXPECT_FLOAT_EQ(CameraMgr::Instance()->mCameraFollow->position().y, boardY);
    const double before = Coins();
    game.RunSeconds(8.0);
    EXPECT_GT(Coins(), before) << "the rebuilt board earns again";
}

TEST_F(DeputyTest, DeputyOperationsDoNothingOnTheMainBoard) {
    Info()->SetHeroCompletionTimes(1, 3);
    Layout* board = View()->mLayout;
    View()->OpenTheDoor();
    View()->CreateDeputyHeros();
    View()->SettlementIncome();
    View()->EnterMainGamePlay();
    EXPECT_EQ(View()->mLayout, board);
    EXPECT_EQ(View()->mHeros.size(), 1u);
    EXPECT_TRUE(View()->mDeputyHeroes.empty());
    EXPECT_EQ(mSettlements, 0);
    EXPECT_EQ(Info()->GetHeroCompletionTimes(), 3);
}

}  // namespace Kiln::test
