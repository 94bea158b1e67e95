/*
 * Plays the drop game through its window as a player would: enter by the ball chip, press run once
 * to draw a round and again to open the door, then wait for the payment. The tests compare what
 * the window shows with the laps, upgrades and coins held by the economy objects, and with the
 * balls held by the factory view. Direct writes to the stored counts need a frame before the texts
 * are read. Rewarded videos are replaced by a scripted outcome code.
 */
#include <string>
#include <vector>

#include "DeputyWindowFixture.h"
#include "economy/CoinMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/messages/CurrencyType.h"
#include "framework/util/Util.h"
#include "platform/PlatformManager.h"
#include "ui/BallsInfoView.h"
#include "ui/BallsInfoWindow.h"
#include "ui/FxCoinProxy.h"
#include "ui/Terms.h"
#include "world/Hero.h"

namespace Kiln::test {
namespace {

double Coins() {
    return CoinMgr::Instance()->mCoin();
}

TEST_F(DeputyWindowTest, TheBallChipOpensTheDropGameInPlaceOfTheMainWindow) {
    DeputyWindow& window = Enter(7);
    EXPECT_TRUE(IsOpen("DeputyWindow"));
    EXPECT_FALSE(IsOpen("MainWindow"));
    EXPECT_NE(View()->mDeputyLayout, nullptr);
    EXPECT_TRUE(window.isReadyState);
    EXPECT_TRUE(window.btnRun->interactable());
    EXPECT_EQ(TextOf(window.txtControl), Terms::Ready());
    EXPECT_EQ(TextOf(window.txtHeroNum), "球: 7") << "the term for ball, in the starting language";
    EXPECT_EQ(TextOf(window.mCoinTxt), Brisk::Util::ShortStr(Coins(), false));
}

TEST_F(DeputyWindowTest, TheLapCounterStopsAtFourDigits) {
    struct Case {
        int laps;
        const char* text;
    };
    // 9999 is the last count shown exactly; from 10000 on the text stays at "9999+". Zero is still
    // shown as a number.
    const Case cases[] = {{0, "球: 0"}, {9999, "球: 9999"}, {10000, "球: 9999+"}, {123456, "球: 9999+"}};
    DeputyWindow& window = Enter(1);
    for (const Case& c : cases) {
        // Writes the stored count directly, because the chip used by Enter() is not there once the
        // drop game is open.
        Info().mKeyHeroCompletionTimes.SetVal({c.laps});
        Frames(1);
        EXPECT_EQ(TextOf(window.txtHeroNum), c.text) << c.laps << " laps";
    }
}

// Run draws the round behind the door, run again opens it; the button waits for the payment and
// comes back only while laps are left.
TEST_F(DeputyWindowTest, RunThenOpenPlaysRoundsUntilTheLapsAreSpent) {
    DeputyWindow& window = Enter(25);
    engine::Button& run = *window.btnRun;
    // A round takes at most 20 balls before any upgrade: 25 laps give a round of 20 and leave 5,
    // and the second round uses those up, so the button stays disabled.
    const struct Round {
        std::size_t balls;
        int lapsAfter;
        bool runAgain;
    } rounds[] = {{20, 5, true}, {5, 0, false}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(std::to_string(round.balls) + " balls");
        run.Press();
        ASSERT_EQ(View()->mDeputyHeroes.size(), round.balls);
        EXPECT_EQ(TextOf(window.txtControl), Terms::Open());
        EXPECT_TRUE(run.interactable());
        // A copy of the list, so that the same balls can be compared after the extra press and
        // added up after the payment.
        const std::vector<Hero*> balls = View()->mDeputyHeroes;
        const double unit = Info().mDeputyHeroList.front()->UnitPrice();
        // Taken before the door opens, so that the difference at the end is the payment of this
        // round alone.
        const double before = Coins();

        run.Press();
        EXPECT_EQ(TextOf(window.txtControl), Terms::Ready());
        EXPECT_FALSE(run.interactable()) << "no second round while this one falls";
        game.RunSeconds(0.5);
        run.Press();
        EXPECT_EQ(View()->mDeputyHeroes, balls) << "the disabled button draws nothing";

        ASSERT_TRUE(RunUntilSettled(60.0));
        // Each ball pays the unit price times its own multiplier: at a unit of 10, multipliers of
        // 2 and 3 would pay 50. The sum is formed before the paid balls fall away below, while
        // their multipliers can still be read.
        double expected = 0;
        for (const Hero* ball : balls)
            expected += unit * ball->mIncomeMul;
        EXPECT_GT(expected, 0.0) << "some ball of the round rests in a paying zone";
        EXPECT_NEAR(Coins() - before, expected, 1e-6);
        EXPECT_EQ(Info().GetHeroCompletionTimes(), round.lapsAfter);
        EXPECT_EQ(run.interactable(), round.runAgain);
        EXPECT_EQ(TextOf(window.txtControl), Terms::Ready());
        game.RunSeconds(4.5);  // the paid balls fall away
    }
}

class DeputyWidenTest : public DeputyWindowTest {
protected:
    // The code stays set on the shared PlatformManager until it is written again, so a test sets
    // it before each press whose outcome matters.
    void Watch(int code) { Brisk::PlatformManager::Instance().mScriptedVideoCode = code; }
    int Upgrades() { return Info().mHeroNumUpgradeTimes.Val(); }
};

TEST_F(DeputyWidenTest, OnlyAWatchedVideoWidensTheRound) {
    DeputyWindow& window = Enter(60);
    EXPECT_EQ(TextOf(window.txtCurMaxHeroNum), "20");
    EXPECT_EQ(TextOf(window.txtNextMaxHeroNum), "40");
    // The unsuccessful outcomes come first, so the count must still be 0 after both and a wrongly
    // granted upgrade cannot hide behind the real one.
    const struct {
        int code;
        int upgrades;
    } videos[] = {{1, 0}, {2, 0}, {0, 1}};  // closed early, failed, watched
    for (const auto& video : videos) {
        SCOPED_TRACE("video outcome " + std::to_string(video.code));
        Watch(video.code);
        engine::LogCapture log;
        window.btnMax->Press();
        EXPECT_TRUE(log.Contains("ShowRewardAD CommonAD_SubSize"));
        // The outcome is given a few frames to arrive before the count is checked.
        Frames(3);
        EXPECT_EQ(Upgrades(), video.upgrades);
    }
    EXPECT_EQ(TextOf(window.txtCurMaxHeroNum), "40");
    EXPECT_EQ(TextOf(window.txtNextMaxHeroNum), "60");
    // With 60 laps stored the laps are not the limit, so 40 balls can only come from the widened
    // round.
    window.btnRun->Press();
    EXPECT_EQ(View()->mDeputyHeroes.size(), 40u) << "the next round is the wider one";
}

TEST_F(DeputyWidenTest, AtTheLargestRoundOnlyTheFinalTextShowsAndNoVideoIsAsked) {
    DeputyWindow& window = Enter(3);
    Watch(0);
    // One step below the top, so that the last upgrade is made by a real press: the limit shown
    // goes from 80 to 100.
    Info().mHeroNumUpgradeTimes.SetVal(Info().mMaxHeroNumUpgradeTimes - 1);
    Frames(1);
    EXPECT_TRUE(window.btnMax->interactable());
    EXPECT_EQ(TextOf(window.txtCurMaxHeroNum), "80");
    window.btnMax->Press();
    Frames(3);

    EXPECT_FALSE(window.btnMax->interactable());
    EXPECT_FALSE(window.imgMaxHeroNum->enabled());
    EXPECT_TRUE(Shown(window.txtFinalMaxHeroNum));
    EXPECT_EQ(TextOf(window.txtFinalMaxHeroNum), "上限100");
    // The casts give parts of different component types one common pointer type, which the list
    // needs.
    for (const engine::Component* part : {static_cast<const engine::Component*>(window.imgMaxAdIcon),
                                          static_cast<const engine::Component*>(window.txtCurMaxHeroNum),
                                          static_cast<const engine::Component*>(window.txtNextMaxHeroNum),
                                          static_cast<const engine::Component*>(window.txtHeroNumArrow)})
        EXPECT_FALSE(Shown(part)) << part->gameObject().name;
    // Opened only now, because the successful press above wrote a ShowRewardAD line of its own.
    engine::LogCapture log;
    window.btnMax->Press();
    Frames(3);
    EXPECT_FALSE(log.Contains("ShowRewardAD"));
    EXPECT_EQ(Upgrades(), Info().mMaxHeroNumUpgradeTimes);
}

// Leaving mid-round, with the round drawn behind the door or already falling (the run button
// disabled), goes back to the board, spends nothing, and a return starts fresh.
TEST_F(DeputyWindowTest, BackReturnsToTheBoardAndAReturnStartsReady) {
    // This reference is used again after the window has closed and reopened, so the test relies on
    // the same window object coming back.
    DeputyWindow& window = Enter(10);
    // One press leaves the round drawn behind the door, two let it fall; both must be abandoned
    // without payment.
    for (int presses : {1, 2}) {
        SCOPED_TRACE(presses == 1 ? "round drawn" : "door open");
        for (int i = 0; i < presses; ++i)
            window.btnRun->Press();
        game.RunSeconds(0.5);
        window.btnEnterMain->Press();
        Frames(1);
        EXPECT_FALSE(IsOpen("DeputyWindow"));
        EXPECT_TRUE(IsOpen("MainWindow"));
        EXPECT_EQ(View()->mDeputyLayout, nullptr);
        EXPECT_NE(View()->mLayout, nullptr) << "the board is rebuilt";
        EXPECT_FALSE(View()->mHeros.empty());
        EXPECT_TRUE(game.launch()->mIsEnableDrag);
        // Leaves time for a late payment from the abandoned round to show up in mSettlements.
        game.RunSeconds(1.0);
        EXPECT_EQ(mSettlements, 0);
        EXPECT_EQ(Info().GetHeroCompletionTimes(), 10) << "nothing spent";

        // Enter(0) adds no laps; the chip is there because the 10 unspent ones are still stored.
        Enter(0);
        EXPECT_TRUE(IsOpen("DeputyWindow"));
        EXPECT_TRUE(window.isReadyState);
        EXPECT_TRUE(window.btnRun->interactable());
        EXPECT_EQ(TextOf(window.txtControl), Terms::Ready());
    }
}

// Walks the whole subtree and collects only coins that are active in the hierarchy, so coins
// waiting in the pool are left out.
void CollectLiveCoins(const engine::Transform& t, std::vector<const FxCoinProxy*>& out) {
    const auto* coin = t.gameObject().GetComponent<FxCoinProxy>();
    if (coin && t.gameObject().activeInHierarchy()) out.push_back(coin);
    for (const engine::Transform* child : t.children())
        CollectLiveCoins(*child, out);
}

std::vector<const FxCoinProxy*> LiveCoins() {
    std::vector<const FxCoinProxy*> live;
    for (const engine::Transform* root : engine::Scene::Active()->roots())
        CollectLiveCoins(*root, live);
    return live;
}

// Only this window bursts while it is open (the main window has let go of the message).
TEST_F(DeputyWindowTest, CashBurstsOnceTowardsTheDeputyCounter) {
    DeputyWindow& window = Enter(2);
    const glm::vec3 start(0.f);
    // A request for another currency must produce no coins here; only cash flies to this counter.
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyCoin, {CurrencyType::Diamond, start, 5});
    EXPECT_TRUE(LiveCoins().empty());
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyCoin, {CurrencyType::Cash, start, 3});
    const auto coins = LiveCoins();
    // A second window still listening would add its own burst and make this more than three.
    ASSERT_EQ(coins.size(), 3u);
    const engine::Vec3 counter = window.mCoinIcon->transform().position();
    for (const FxCoinProxy* coin : coins) {
        EXPECT_FLOAT_EQ(coin->targetPos.x, counter.x);
        EXPECT_FLOAT_EQ(coin->targetPos.y, counter.y);
    }
    // Long enough for the flight to end; a coin that never returned to the pool would still be
    // active and be found.
    game.RunSeconds(5.0);
    EXPECT_TRUE(LiveCoins().empty()) << "every coin reached the counter and went back to the pool";
}

// The drop game's list counts laps, and offers no free heroes.
TEST_F(DeputyWindowTest, TheBallsButtonOpensTheListOfLaps) {
    DeputyWindow& window = Enter(7);
    ASSERT_TRUE(Shown(window.btnOpenBallsInfo));
    window.btnOpenBallsInfo->Press();
    Frames(30);
    ASSERT_TRUE(IsOpen("BallsInfoWindow"));
    const std::vector<BallsInfoView*> views = BallsInfoWindow::Instance()->Views();
    ASSERT_EQ(views.size(), 8u);
    // The first row is level 1, the level whose laps Enter() sets.
    EXPECT_EQ(TextOf(views[0]->mCountTxt), "7");
    for (const BallsInfoView* v : views)
        EXPECT_FALSE(Shown(v->mBtnAd)) << v->mLevel;
}

}  // namespace
}  // namespace Kiln::test
