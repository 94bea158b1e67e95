// The flying-reward timers through a whole headless game: the minute between flights, the fly
// buttons' fifteen seconds, auto-collect, the kinds a flight may carry, and the hooks the economy
// and the factory view reach the manager through.
#include <any>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "debug/DebugMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "framework/messages/Send.h"
#include "meta/FlyMgr.h"
#include "ui/FlyRewardWindow.h"
#include "ui/windows/SmallWindowsFixture.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"

namespace Kiln::test {
namespace {

using Brisk::BroadcastArgs;
using Brisk::SendType;

// Stands in for the objects that normally answer the manager: it counts flights and auto-collect
// triggers and keeps the button and auto-collect messages in the order they came. Time moves only
// through Seconds and Frames, so a test controls how far each timer runs.
class FlyMgrTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        // The manager on its own: this test takes the flights in place of the flying object,
        // whose own timing would end them.
        Brisk::WindowMgr::Instance().CloseWindow("FlyWrapperWindow");
        // Having a listener matters beyond the count: a flight that nobody receives does not stay
        // pending.
        Brisk::Send::RegisterMsg(SendType::ShowFlyReward, this, &FlyMgrTest::OnShowFly);
        Brisk::Send::RegisterMsg(SendType::ShowFlyBtn, this, &FlyMgrTest::OnShowBtn);
        Brisk::Send::RegisterMsg(SendType::AutoCollectOpen, this, &FlyMgrTest::OnAutoCollect);
        Brisk::EventManager::AddListener(this, &FlyMgrTest::OnTrigger);
    }
    void TearDown() override {
        // After StopWatchingFlights this removes the flight handler for a second time.
        Brisk::Send::UnregisterMsg(SendType::ShowFlyReward, this, &FlyMgrTest::OnShowFly);
        Brisk::Send::UnregisterMsg(SendType::ShowFlyBtn, this, &FlyMgrTest::OnShowBtn);
        Brisk::Send::UnregisterMsg(SendType::AutoCollectOpen, this, &FlyMgrTest::OnAutoCollect);
        Brisk::EventManager::RemoveListener(this, &FlyMgrTest::OnTrigger);
        SmallWindowsTest::TearDown();
    }

    void OnShowFly(const BroadcastArgs&) { ++mFlights; }
    /// Leaves the flight message without a listener, as when nothing shows the object.
    void StopWatchingFlights() {
        Brisk::Send::UnregisterMsg(SendType::ShowFlyReward, this, &FlyMgrTest::OnShowFly);
    }
    // A message carries the kind of button and whether it opened or closed.
    void OnShowBtn(const BroadcastArgs& args) {
        mBtnMsgs.emplace_back(std::any_cast<FlyRewardType>(args.at(0)), std::any_cast<bool>(args.at(1)));
    }
    void OnAutoCollect(const BroadcastArgs& args) { mAutoMsgs.push_back(std::any_cast<bool>(args.at(0))); }
    void OnTrigger(const Brisk::LGEventAutoCollectTrigger&) { ++mTriggers; }

    FlyMgr& fly() { return *FlyMgr::Instance(); }
    void Seconds(double s) { mGame.RunSeconds(s); }
    Factory* View() {
        // Null when the launch object has no view manager, or when no factory is on screen; tests
        // check it before relying on it.
        auto* views = mGame.launch()->gameObject().GetComponent<GameViewMgr>();
        return views ? views->mCurFacView : nullptr;
    }
    /// The hero check the factory registry hands over, answered by `mCanAddHero`.
    void ScriptAddHeroCheck() {
        // The lambda reads the flag at each call, so a test can change the answer while a button
        // is already showing.
        MetaSeams::SetFlyAddHeroCheck([this] { return mCanAddHero; });
    }

    int mFlights = 0;
    int mTriggers = 0;
    bool mCanAddHero = true;
    std::vector<std::pair<FlyRewardType, bool>> mBtnMsgs;
    std::vector<bool> mAutoMsgs;
};

TEST_F(FlyMgrTest, TheLaunchCreatesTheManagerAndRunsItEveryFrame) {
    ASSERT_TRUE(FlyMgr::HasInstance());
    EXPECT_EQ(fly().mFlyBtnLogics.size(), 5u);
    const float before = fly().curShowFlyTime;
    Seconds(1.0);
    // Time advances in whole frames, so timers are compared with a margin of a few frames.
    EXPECT_NEAR(fly().curShowFlyTime - before, 1.0f, 0.05f);
}

// Each case is a sequence of steps on one game; after each step the flights seen so far and
// whether one is on screen.
TEST_F(FlyMgrTest, TheMinuteBetweenFlightsCountsOnlyEnabledTimeWithNoFlightShown) {
    struct Step {
        const char* what;
        std::function<void()> act;
        double seconds;
        int flights;
        bool shown;
    };
    // The steps build on each other. 59.0 + 1.1 crosses the 60 seconds, while the 120 spent with a
    // flight on screen add nothing. Before the third flight, 30 seconds count, the 90 in the drop
    // game do not, and 29 more make 59, so the last 1.1 brings it.
    const Step steps[] = {
        {"just short of a minute", [] {}, 59.0, 0, false},
        {"the minute is reached", [] {}, 1.1, 1, true},
        {"frozen while one is shown", [] {}, 120.0, 1, true},
        {"the object went: a full minute again", [this] { fly().SetIsShowFly(false); }, 59.0, 1, false},
        {"the second flight", [] {}, 1.1, 2, true},
        {"gone again, half a minute", [this] { fly().SetIsShowFly(false); }, 30.0, 2, false},
        {"in the drop game the timer stops",
         [this] { FactoryDataMgr::Instance()->CurFactoryInfo()->EnterDeputyGamePlay(); }, 90.0, 2, false},
        {"back on the board it resumes where it stopped", [this] { View()->EnterMainGamePlay(); }, 29.0, 2,
         false},
        {"the third flight", [] {}, 1.1, 3, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The action comes first, so the seconds that follow already run in the new state.
        s.act();
        Seconds(s.seconds);
        EXPECT_EQ(mFlights, s.flights);
        EXPECT_EQ(fly().IsShowFly(), s.shown);
    }
}

TEST_F(FlyMgrTest, TheDropGameClearsTheSwitchAndReturningSetsIt) {
    ASSERT_NE(View(), nullptr);
    // The drop game is entered through the factory's data and left through its view; the switch
    // has to follow both.
    FactoryDataMgr::Instance()->CurFactoryInfo()->EnterDeputyGamePlay();
    EXPECT_FALSE(fly().IsEnableFly);
    View()->EnterMainGamePlay();
    EXPECT_TRUE(fly().IsEnableFly);
}

TEST_F(FlyMgrTest, AFlightNobodyShowsLeavesNoFlightPending) {
    StopWatchingFlights();
    fly().OpenFly();
    EXPECT_FALSE(fly().IsShowFly());
    // The timer brings a second flight at 60 seconds. It has no listener either, so the timer
    // starts over and stands near 0.1, which the last check relies on.
    Seconds(60.1);
    EXPECT_FALSE(fly().IsShowFly());
    EXPECT_LT(fly().curShowFlyTime, 1.f) << "the timer ran through a second flight";
}

TEST_F(FlyMgrTest, AFlyButtonLastsFifteenSecondsAndReopeningChangesNothing) {
    fly().OpenFlyBtn(FlyRewardType::Boost);
    ASSERT_EQ(mBtnMsgs.size(), 1u);
    EXPECT_EQ(mBtnMsgs[0], std::make_pair(FlyRewardType::Boost, true));
    // 15 - 5 leaves 10 seconds.
    Seconds(5.0);
    const float left = MetaSeams::FlyBtnLeftTime(static_cast<int>(FlyRewardType::Boost));
    EXPECT_NEAR(left, 10.f, 0.05f);
    // Opening a button that is already showing sends no message and does not refill its time.
    fly().OpenFlyBtn(FlyRewardType::Boost);
    EXPECT_EQ(mBtnMsgs.size(), 1u);
    EXPECT_NEAR(MetaSeams::FlyBtnLeftTime(static_cast<int>(FlyRewardType::Boost)), left, 1e-6f);
    // A button that is not showing has 0 seconds left.
    EXPECT_EQ(MetaSeams::FlyBtnLeftTime(static_cast<int>(FlyRewardType::Coin)), 0.f);
    // 5 + 9.9 = 14.9 is still inside the fifteen seconds; the 0.2 below passes them, and the
    // closing message follows.
    Seconds(9.9);
    EXPECT_TRUE(MetaSeams::IsShowFlyBtn(static_cast<int>(FlyRewardType::Boost)));
    Seconds(0.2);
    EXPECT_FALSE(MetaSeams::IsShowFlyBtn(static_cast<int>(FlyRewardType::Boost)));
    ASSERT_EQ(mBtnMsgs.size(), 2u);
    EXPECT_EQ(mBtnMsgs[1], std::make_pair(FlyRewardType::Boost, false));
}

TEST_F(FlyMgrTest, ClosingThroughTheSeamSendsEvenForAHiddenButton) {
    fly().OpenFlyBtn(FlyRewardType::Profit);
    MetaSeams::CloseFlyBtn(static_cast<int>(FlyRewardType::Profit));
    EXPECT_FALSE(fly().mFlyBtnLogics.at(FlyRewardType::Profit).IsShowFlyBtn());
    // The button is already hidden, yet the close message goes out again, which is why the
    // expected list ends with two equal entries.
    MetaSeams::CloseFlyBtn(static_cast<int>(FlyRewardType::Profit));
    const std::vector<std::pair<FlyRewardType, bool>> expected{
        {FlyRewardType::Profit, true}, {FlyRewardType::Profit, false}, {FlyRewardType::Profit, false}};
    EXPECT_EQ(mBtnMsgs, expected);
}

TEST_F(FlyMgrTest, TheAddHeroButtonFollowsTheSummonCheck) {
    ScriptAddHeroCheck();
    // The check is asked at two moments, and both are covered here: when a button is about to
    // open, where a refusal is logged and sends nothing, and while it shows.
    mCanAddHero = false;
    LogCapture log;
    fly().OpenFlyBtn(FlyRewardType::AddHero);
    EXPECT_EQ(log.Count("FlyMgr IsFlyTypeEnable false AddHero"), 1);
    EXPECT_TRUE(mBtnMsgs.empty());

    mCanAddHero = true;
    fly().OpenFlyBtn(FlyRewardType::AddHero);
    Seconds(3.0);
    ASSERT_TRUE(MetaSeams::IsShowFlyBtn(static_cast<int>(FlyRewardType::AddHero)));
    mCanAddHero = false;
    // One frame is enough, because the manager asks the check again on each update and closes the
    // button long before its time is up.
    Frames(1);
    EXPECT_FALSE(MetaSeams::IsShowFlyBtn(static_cast<int>(FlyRewardType::AddHero)));
    const std::vector<std::pair<FlyRewardType, bool>> expected{{FlyRewardType::AddHero, true},
                                                               {FlyRewardType::AddHero, false}};
    EXPECT_EQ(mBtnMsgs, expected);
}

TEST_F(FlyMgrTest, TheRegistrysCheckReachesTheManagerCreatedBeforeIt) {
    FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo();
    // Tests first that a check is installed, since calling an empty one would throw.
    ASSERT_TRUE(fly().mFuncCheckAddHero);
    // Compared with the factory's own answer, so the test holds whether or not a hero can be added
    // right now.
    EXPECT_EQ(fly().IsFlyTypeEnable(FlyRewardType::AddHero), factory->CanADSummonUp().mSuccess);
}

TEST_F(FlyMgrTest, AutoCollectRunsAMinuteAndTriggersEveryHalfSecond) {
    fly().OpenAutoCollect();
    EXPECT_EQ(mAutoMsgs, std::vector<bool>{true});
    EXPECT_TRUE(fly().AutoCollectOpen());
    // 0.45 is short of the first half second, and 0.1 more passes it.
    Seconds(0.45);
    EXPECT_EQ(mTriggers, 0);
    Seconds(0.1);
    EXPECT_EQ(mTriggers, 1);
    // 0.45 + 0.1 + 19.45 makes 20 seconds, which leaves 40 of the minute.
    Seconds(19.45);
    EXPECT_NEAR(fly().GetAutoCollectTime(), 40.f, 0.05f);
    fly().OpenAutoCollect();  // a second offer taken restarts the minute
    EXPECT_EQ(mAutoMsgs, (std::vector<bool>{true, true}));
    // Counted from the restart, so this is still open although almost 80 seconds have gone by
    // since the first opening.
    Seconds(59.9);
    EXPECT_TRUE(fly().AutoCollectOpen());
    // Frames drop what goes past each half second, so a trigger takes 30 or 31 frames.
    EXPECT_GE(mTriggers, 155);
    // 79.9 seconds hold at most 159 half seconds; the lower limit allows for triggers that come a
    // frame late.
    EXPECT_LE(mTriggers, 160);
    Seconds(0.2);
    EXPECT_FALSE(fly().AutoCollectOpen());
    EXPECT_EQ(mAutoMsgs, (std::vector<bool>{true, true, false}));
    // Kept to show that no trigger comes once auto-collect has ended.
    const int atEnd = mTriggers;
    Seconds(5.0);
    EXPECT_EQ(mTriggers, atEnd);
    // When closed, the time reads as a full minute again, not as 0.
    EXPECT_FLOAT_EQ(fly().GetAutoCollectTime(), 60.f);
}

TEST_F(FlyMgrTest, TheKindsOfAFlightLeaveOutWhatIsRunning) {
    using T = FlyRewardType;
    // The numbers are the values of FlyRewardType: 0 is AddHero, 1 AutoCollect, 2 Boost, 3 Coin
    // and 4 Profit, as the case {3, 0, 2} below shows for three of them.
    const std::vector<int> all{0, 1, 2, 3, 4};
    // Copied before the loop, because each case overwrites the live list.
    const std::vector<int> shipped = DataMgr::Instance()->FlyRewardTypes;
    struct Case {
        const char* what;
        std::vector<int> list;
        std::function<void()> state;
        std::vector<T> candidates;
    };
    const Case cases[] = {
        {"the shipped list", shipped, [] {}, {T::AddHero, T::Boost, T::Coin, T::Profit}},
        {"boost running",
         all,
         [] { DataMgr::Instance()->OpenBoost(); },
         {T::AddHero, T::AutoCollect, T::Coin, T::Profit}},
        {"profit running",
         all,
         [] { DataMgr::Instance()->OpenProfitBuff(); },
         {T::AddHero, T::AutoCollect, T::Boost, T::Coin}},
        {"auto-collect running",
         all,
         [this] { fly().OpenAutoCollect(); },
         {T::AddHero, T::Boost, T::Coin, T::Profit}},
        {"no hero can be added",
         all,
         [this] { mCanAddHero = false; },
         {T::AutoCollect, T::Boost, T::Coin, T::Profit}},
        {"list order is kept", {3, 0, 2}, [] {}, {T::Coin, T::AddHero, T::Boost}},
        {"an empty list", {}, [] {}, {}},
        {"only a hero that cannot be added", {0}, [this] { mCanAddHero = false; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new manager for each case, so that an auto-collect opened by an earlier one is no
        // longer running.
        FlyMgr::Create();
        // Installed after Create, so that the new manager asks this check and not the registry's.
        ScriptAddHeroCheck();
        mCanAddHero = true;
        DataMgr::Instance()->BoostOpen = false;
        // An end time of 0 ends the profit buff that an earlier case may have started.
        DataMgr::Instance()->mProfitBuff->mEndTime.SetVal(0);
        DataMgr::Instance()->FlyRewardTypes = c.list;
        // Runs after the resets above, or they would undo the state the case asks for.
        c.state();
        EXPECT_EQ(fly().FlyCandidates(), c.candidates);
        std::set<T> picked;
        // With four equally likely kinds, 200 picks miss one with a chance far below one in a
        // billion, so the picked set should equal the candidates. With no candidates each pick is
        // empty and the set stays empty.
        for (int i = 0; i < 200; ++i)
            if (const auto type = fly().PickFlyType()) picked.insert(*type);
        EXPECT_EQ(picked, std::set<T>(c.candidates.begin(), c.candidates.end()));
    }
}

TEST_F(FlyMgrTest, WithNothingToOfferNoFlightComesAndTheTimerStartsAgain) {
    DataMgr::Instance()->FlyRewardTypes = {};
    // The timer runs out at 60 seconds, finds nothing to offer and starts again, so about 0.1 is
    // on it afterwards.
    Seconds(60.1);
    EXPECT_EQ(mFlights, 0);
    EXPECT_FALSE(fly().IsShowFly());
    EXPECT_LT(fly().curShowFlyTime, 1.f);
    DataMgr::Instance()->FlyRewardTypes = {3};
    // That 0.1 and these 60.0 seconds together pass the minute. With only kind 3 in the list, a
    // flight can now come.
    Seconds(60.0);
    EXPECT_EQ(mFlights, 1);
    EXPECT_TRUE(fly().IsShowFly());
}

TEST_F(FlyMgrTest, TheDebugCommandsFlyNowAndOpenTheOffers) {
    // Puts ten seconds on the timer, so the 0 expected below shows that the command restarted it.
    Seconds(10.0);
    ASSERT_TRUE(Brisk::DebugMgr::Instance()->RunCommand("飞行-T"));
    EXPECT_EQ(mFlights, 1);
    EXPECT_TRUE(fly().IsShowFly());
    EXPECT_EQ(fly().curShowFlyTime, 0.f);
    for (const auto& [label, type] :
         {std::pair{"飞行Hero", FlyRewardType::AddHero}, {"飞行金币", FlyRewardType::Coin}}) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(Brisk::DebugMgr::Instance()->RunCommand(label));
        EXPECT_TRUE(IsOpen("FlyRewardWindow"));
        EXPECT_EQ(FlyRewardWindow::Instance()->curRewardType, type);
        Brisk::WindowMgr::Instance().CloseWindow("FlyRewardWindow");
        // Lets the window finish closing before the next command opens it again.
        Frames(30);
    }
}

}  // namespace
}  // namespace Kiln::test
