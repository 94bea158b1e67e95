/*
 * Pays for main-window upgrades with scripted videos while the player has no coins. A press
 * requests the video, the next frames let it end, and only then is the action tried, against the
 * state of that moment. An action that is no longer possible must leave the state alone and show
 * one "Check Failed!" tip, so the tests compare both the state and the number of tips.
 */
#include "MainWindowFixture.h"
#include "data/refs/RefLayout.h"
#include "platform/PlatformManager.h"
#include "ui/MsgTipWindow.h"
#include "ui/TzButton.h"

namespace Kiln::test {
namespace {

/// Upgrades paid by a rewarded video: the video ends a frame after the request, and the state may
/// have moved on by then.
class AdPaidUpgradeTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Code 0 stands for a video watched to its end, which earns the reward.
        Brisk::PlatformManager::Instance().mScriptedVideoCode = 0;
        SetCoins(0);
        // The buttons take the new balance over in this update; without it they might still show a
        // coin price.
        window->FixedLogicUpdate();
    }
    static int Tips(const std::string& text) {
        int n = 0;
        for (const std::string& tip : Brisk::MsgTipWindow::ShownTips())
            n += tip == text ? 1 : 0;
        return n;
    }
};

TEST_F(AdPaidUpgradeTest, TwoVideosForTheLastLayoutLevelGiveOneLevel) {
    FactoryInfo& factory = Current();
    // Stops one level short of the maximum, so that two videos compete for a single remaining
    // level.
    while (factory.mLayoutLevel() < FactoryInfo::MaxLayoutLevel() - 1)
        factory.mKeyLayoutLevel.SetVal(factory.mLayoutLevel() + 1);
    factory.ResetLayout(true);
    game.RunSeconds(3.0);  // past the lock-out after a board change
    window->FixedLogicUpdate();
    CommonBtn* layout = Bottom().cBtnLayout;
    ASSERT_TRUE(Shown(layout->goADInfo)) << "short of coins: the video is offered";
    layout->btnMain->Press();
    layout->btnMain->Press();  // a second request before the first video ends
    Frames(3);
    EXPECT_EQ(factory.mLayoutLevel(), FactoryInfo::MaxLayoutLevel());
    ASSERT_NE(factory.mRefLayout, nullptr) << "the layout row of the level still exists";
    EXPECT_EQ(factory.mRefLayout->Level, factory.mLayoutLevel());
    // The first video takes the last level; the second finds none left and only shows the tip.
    EXPECT_EQ(Tips("Check Failed!"), 1);
    game.RunSeconds(3.0);
    window->FixedLogicUpdate();
    EXPECT_EQ(TextOf(layout->txtCost), "满级");
    EXPECT_FALSE(Shown(layout->goADInfo));
}

TEST_F(AdPaidUpgradeTest, AVideoThatEndsAfterTheActionBecameImpossibleGivesNothing) {
    FactoryInfo& factory = Current();
    const struct {
        const char* what;
        CommonBtn* button;
        std::function<void()> makeImpossible;
        // Returns the count that the action would raise, so an unwanted reward shows up as one
        // more pin or hero.
        std::function<int()> state;
    } cases[] = {
        {"pin", Bottom().cBtnPin,
         [&] {
             while (!factory.mIsMaxPin())
                 factory.OnSuccessAddPin();
         },
         [&] { return factory.mCurPinNum(); }},
        {"summon", Bottom().cBtnRunner,
         [&] {
             while (factory.mHeroNum() < factory.mHeroMaxNum())
                 factory.SummonHero(1);
         },
         [&] { return factory.mHeroNum(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->FixedLogicUpdate();
        ASSERT_TRUE(Shown(c.button->goADInfo));
        c.button->btnMain->Press();  // the video starts...
        c.makeImpossible();          // ...and the action is used up meanwhile
        // Read after the action was used up, so the expected value is the full count and not the
        // one at the press.
        const int before = c.state();
        // Tips add up over the cases: the pin case has already left one when the summon case
        // starts.
        const int tipsBefore = Tips("Check Failed!");
        Frames(3);
        EXPECT_EQ(c.state(), before);
        EXPECT_EQ(Tips("Check Failed!"), tipsBefore + 1);
    }
}

TEST_F(AdPaidUpgradeTest, AWatchedMergeVideoMergesOnce) {
    RaiseLayoutTo(2);
    Current().SummonHero(1);
    Current().SummonHero(1);
    window->FixedLogicUpdate();
    Frames(1);  // the button just appeared: it wires its click when it first starts
    CommonBtn* merge = Bottom().cBtnMerge;
    ASSERT_TRUE(Shown(merge->goADInfo));
    merge->btnMain->Press();
    merge->btnMain->Press();
    Frames(3);
    // The two summoned heroes have become one of level 2. A pair is needed to merge, so the second
    // video has nothing left to work on.
    ASSERT_EQ(Current().mHeroNum(), 1);
    EXPECT_EQ(Current().mHeros.front()->mLevel(), 2);
    EXPECT_EQ(Tips("Check Failed!"), 1) << "the second video finds nothing to merge";
}

}  // namespace
}  // namespace Kiln::test
