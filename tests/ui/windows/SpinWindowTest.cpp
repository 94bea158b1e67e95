// The lucky wheel in a whole game with the spin on: its segments, a spin that lands on the drawn
// prize after three turns and pays it once, the buttons while it turns, and the ad-free day's
// limit.
#include <gtest/gtest.h>

#include <cmath>

#include "data/DataMgr.h"
#include "data/refs/RefSpin.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "framework/util/Util.h"
#include "meta/NoAdMgr.h"
#include "meta/SpinMgr.h"
#include "platform/PlatformManager.h"
#include "ui/MsgTipWindow.h"
#include "ui/SpinWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

/// A base income the test chooses.
class FixedIncome : public IModeIncome {
public:
    // The returned income is a plain field, so the literal 2.5 in the expected amounts below must
    // stay equal to its default.
    double IncomeBasePerSec() override { return mIncome; }
    double mIncome = 2.5;
};

// Brings an angle into the range of one turn. fmod keeps the sign of its first argument, so a
// negative remainder needs a further 360: 725 gives 5, and -90 gives 270.
float Normalized(float degrees) {
    const float r = std::fmod(degrees, 360.f);
    return r < 0.f ? r + 360.f : r;
}

// Runs the wheel inside a booted game and records each coin flight event. The income replacement
// is optional: a test calls FixIncome when it needs predictable coin prizes.
class SpinWindowTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        // The feature list has to be set before the base SetUp, because that call launches the
        // game.
        mGame.SetFeatures(*ParseFeatureList("spin"));
        SmallWindowsTest::SetUp();
        // Code 0 makes a requested video count as watched, so a press on the spin button leads to
        // a spin.
        Brisk::PlatformManager::Instance().mScriptedVideoCode = 0;
        Brisk::EventManager::AddListener(this, &SpinWindowTest::OnFly);
    }
    void TearDown() override {
        // The listener writes into this fixture's mFlights, so it must be gone before the fixture
        // is destroyed.
        Brisk::EventManager::RemoveListener(this, &SpinWindowTest::OnFly);
        // The factory manager holds a raw pointer to the mIncome member, which dies with the
        // fixture, so the real source goes back first. The saved pointer is null when the test
        // never called FixIncome, and then there is nothing to restore.
        if (mRealIncome) FactoryMgr::Instance().mIModeIncome = mRealIncome;
        SmallWindowsTest::TearDown();
    }
    void OnFly(const Brisk::LGCoinFly& e) { mFlights.push_back(e); }
    // Call at most once per test and only after SetUp: a second call would save the fake as the
    // real income, and TearDown would then leave a dangling pointer behind.
    void FixIncome() {
        mRealIncome = FactoryMgr::Instance().mIModeIncome;
        FactoryMgr::Instance().mIModeIncome = &mIncome;
    }
    SpinWindow& Open() {
        Brisk::WindowMgr::Instance().OpenWindow("SpinWindow");
        Frames(30);
        EXPECT_TRUE(IsOpen("SpinWindow"));
        return *SpinWindow::Instance();
    }
    static double Diamonds() { return DataMgr::Instance()->mDiamond(); }
    static double Coins() { return CoinMgr::Instance()->mCoin(); }

    FixedIncome mIncome;
    IModeIncome* mRealIncome = nullptr;
    std::vector<Brisk::LGCoinFly> mFlights;
};

TEST_F(SpinWindowTest, EverySegmentShowsItsPrize) {
    FixIncome();
    SpinWindow& window = Open();
    const auto& infos = SpinMgr::Instance()->infoList;
    ASSERT_EQ(window.viewList.size(), infos.size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const SpinView& view = *window.viewList[i];
        const RefSpin& row = *infos[i].refSpin;
        SCOPED_TRACE(row.Index);
        // Segments are spread evenly in the negative direction from zero: with 8 of them, the one
        // at index 2 sits at -360 / 8 * 2 = -90 degrees.
        EXPECT_FLOAT_EQ(view.angle, -360.f / infos.size() * i);
        // A coin prize is stored as seconds of income and shown as the resulting amount, so 600 is
        // shown as the short form of 1500. Other prizes show their stored number unchanged.
        const std::string shown = row.RewardType == RewardType::Coin ? Brisk::Util::ShortStr(2.5 * row.Value)
                                                                     : std::to_string(row.Value);
        EXPECT_EQ(view.txtCount->text(), shown);
    }
}

TEST_F(SpinWindowTest, ASpinLandsOnTheDrawnSegmentAfterThreeTurnsAndPaysItOnce) {
    FixIncome();
    SpinWindow& window = Open();
    // Spinning repeatedly in one window makes later rounds start from wherever the wheel last
    // stopped, not just from its first position.
    for (int spin = 0; spin < 6; ++spin) {
        SCOPED_TRACE(spin);
        mFlights.clear();
        // The start is reduced to a single turn, which makes the three-turn check below
        // independent of how many turns earlier spins added.
        const float start = Normalized(window.WheelAngle());
        const double diamonds = Diamonds();
        const int videos = Brisk::PlatformManager::Instance().VideoRequests();
        window.btnSpin->Press();
        window.btnSpin->Press();  // a double tap asks for one video only
        Frames(2);
        ASSERT_TRUE(window.IsSpinning());
        EXPECT_FALSE(window.btnSpin->interactable());
        window.btnSpin->Press();   // ignored while the wheel turns
        window.btnClose->Press();  // so is closing
        // This point must fall inside the turn: the checks after it show that the presses on both
        // buttons had no effect and that the prize is held back.
        mGame.RunSeconds(1.5);
        EXPECT_TRUE(IsOpen("SpinWindow"));
        EXPECT_EQ(Diamonds(), diamonds) << "nothing paid mid-spin";
        EXPECT_TRUE(mFlights.empty());
        // The board earns too: coins are compared over the frame the wheel stops in.
        double coins = Coins();
        // The frame cap turns a wheel that never stops into a failed assertion instead of an
        // endless loop. Coins are read again before each frame, so the last reading is from just
        // before the stopping frame.
        for (int frame = 0; frame < 200 && window.IsSpinning(); ++frame) {
            coins = Coins();
            Frames(1);
        }
        ASSERT_FALSE(window.IsSpinning());
        EXPECT_EQ(Brisk::PlatformManager::Instance().VideoRequests(), videos + 1);
        // With a start of 90 degrees the wheel has to end at 1170 or beyond; the 0.01 allows for
        // float rounding.
        EXPECT_GE(window.WheelAngle() - start, 3 * 360.f - 0.01f);
        const SpinInfo* won = SpinMgr::Instance()->GetSpinInfo(window.LastIndex());
        ASSERT_NE(won, nullptr);
        for (const auto& view : window.viewList)
            if (view->spinInfo == won) {
                // The half-degree shift keeps a tiny undershoot near zero: 359.995 becomes 0.495
                // after wrapping and then -0.005, where plain wrapping would report almost a full
                // turn of error.
                const float atPointer = Normalized(window.WheelAngle() + view->angle + 0.5f) - 0.5f;
                EXPECT_NEAR(atPointer, 0.f, 0.01f);
            }
        const bool diamond = won->refSpin->RewardType == RewardType::Diamond;
        EXPECT_DOUBLE_EQ(Diamonds() - diamonds, diamond ? won->refSpin->Value : 0.0);
        if (!diamond) {
            // The 2% margin absorbs what the board earns in the stopping frame. A prize of 600
            // seconds is worth 1500 coins and may be off by 30.
            EXPECT_NEAR(Coins() - coins, 2.5 * won->refSpin->Value, 0.02 * 2.5 * won->refSpin->Value);
        }
        ASSERT_EQ(mFlights.size(), 1u);
        EXPECT_EQ(mFlights[0].mCurrencyType, diamond ? CurrencyType::Diamond : CurrencyType::Cash);
        EXPECT_LE(mFlights[0].mCount, 20);
        EXPECT_TRUE(window.btnSpin->interactable());
    }
}

TEST_F(SpinWindowTest, ACoinPrizeIsSecondsOfBaseIncome) {
    FixIncome();
    RefSpin row;
    row.RewardType = RewardType::Coin;
    row.Value = 600;
    // The info keeps a pointer to the local row, so the row must outlive it and later edits to the
    // row show through.
    const SpinInfo coin{&row};
    EXPECT_DOUBLE_EQ(coin.GetRewardValue(), 1500.0);
    const double before = Coins();
    coin.GetReward();
    // No frame runs between the two readings, so the board adds nothing and the margin can be
    // tiny.
    EXPECT_NEAR(Coins() - before, 1500.0, 1e-9);
    // Changing the row under the same info switches the reward rule: the value is now 1, not the
    // 600 still stored in the row.
    row.RewardType = RewardType::Item;
    EXPECT_DOUBLE_EQ(coin.GetRewardValue(), 1.0);
}

TEST_F(SpinWindowTest, AdFreeSpinsStopAtTheDailyLimit) {
    NoAdMgr::Instance()->NoAd();
    SpinWindow& window = Open();
    const int limit = DataMgr::Instance()->CommonAD2LimitCount(static_cast<int>(CommonAdType::CommonAD_Spin));
    for (int spin = 0; spin < limit; ++spin) {
        window.btnSpin->Press();
        // Each spin gets enough time to finish, because a press during a turn is ignored and would
        // not count towards the limit.
        mGame.RunSeconds(3.2);
    }
    EXPECT_EQ(NoAdMgr::Instance()->QueryUsedCount(CommonAdType::CommonAD_Spin), limit);
    // Clearing the earlier tips ensures that the last one found below was raised by the refused
    // press.
    Brisk::MsgTipWindow::ClearShownTips();
    window.btnSpin->Press();
    Frames(2);
    EXPECT_FALSE(window.IsSpinning());
    ASSERT_FALSE(Brisk::MsgTipWindow::ShownTips().empty());
    EXPECT_EQ(Brisk::MsgTipWindow::ShownTips().back(), "No more spins today");
}

}  // namespace
}  // namespace Kiln::test
