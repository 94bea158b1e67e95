/*
 * Presses the main window's reward shortcuts and its layout button, and checks the buffs, coins
 * and tips that follow. The shortcuts get their remaining time from a replaceable function and
 * report their closing to another, both replaced in SetUp; FixedLogicUpdate brings the times to
 * the buttons. A press closes the shortcut at once, while the reward waits some frames for the
 * video to end with code 0.
 */
#include <vector>

#include "MainWindowFixture.h"
#include "data/DataMgr.h"
#include "economy/MetaSeams.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/messages/CurrencyType.h"
#include "framework/messages/Send.h"
#include "platform/PlatformManager.h"
#include "ui/FxCoinProxy.h"
#include "ui/LeftTimeBtn.h"
#include "ui/MsgTipWindow.h"
#include "ui/TzButton.h"
#include "ui/UIRootTwoD.h"

namespace Kiln::test {
namespace {

class MainWindowButtonsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A flying-reward manager stand-in: every shortcut shown for 10 s, closings recorded.
        MetaSeams::sFlyBtnLeftTime = [](int) { return 10.f; };
        MetaSeams::sCloseFlyBtn = [this](int type) {
            lastClosed = type;
            ++closings;
        };
        // Without this update the buttons would not yet show the 10 seconds set above.
        window->FixedLogicUpdate();
    }
    void WatchVideos() { Brisk::PlatformManager::Instance().mScriptedVideoCode = 0; }
    int lastClosed = -1;
    int closings = 0;
};

TEST_F(MainWindowButtonsTest, ProfitShortcutUsesTheAddHeroPlacementAndOpensTheFullBuff) {
    LeftTimeBtn* profit = Right().btnProfit;
    ASSERT_TRUE(Shown(profit));
    EXPECT_EQ(TextOf(profit->txtLeftTime), "00:10");
    WatchVideos();
    engine::LogCapture log;
    profit->btnMain->Press();
    EXPECT_TRUE(log.Contains("ShowRewardAD fly_addhero"));
    // Counted before any frame has run: the press itself closes the shortcut.
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(lastClosed, 4);
    EXPECT_FALSE(DataMgr::Instance()->ProfitOpen()) << "nothing before the video ends";
    Frames(2);
    ASSERT_TRUE(DataMgr::Instance()->ProfitOpen());
    // The tolerance of one second leaves room for the time that has run since the buff opened.
    EXPECT_NEAR(DataMgr::Instance()->QueryProfitMultiTime(), DataMgr::Instance()->MaxProfitSecs, 1.0);
    window->FixedLogicUpdate();
    EXPECT_TRUE(Shown(Top().mProfitTopBuffView));
}

TEST_F(MainWindowButtonsTest, AnUnwatchedVideoGivesNothing) {
    Brisk::PlatformManager::Instance().mScriptedVideoCode = 1;  // closed early
    Right().btnBoost->btnMain->Press();
    Frames(2);
    EXPECT_FALSE(DataMgr::Instance()->BoostOpen);
    EXPECT_EQ(lastClosed, 2) << "the shortcut is gone even so";
}

TEST_F(MainWindowButtonsTest, ShortcutsHideWhenTheirTimeRunsOut) {
    // Type 2 belongs to the boost button; the others get zero seconds and must hide.
    MetaSeams::sFlyBtnLeftTime = [](int type) { return type == 2 ? 5.f : 0.f; };
    window->FixedLogicUpdate();
    EXPECT_TRUE(Shown(Right().btnBoost));
    EXPECT_FALSE(Shown(Right().btnCoins));
    EXPECT_FALSE(Shown(Right().btnAddHero));
    EXPECT_FALSE(Shown(Right().btnProfit));
}

// Counts the coins in one subtree. Coins resting in the pool are inactive and do not count, and
// activeInHierarchy also leaves out those below an inactive parent.
int LiveCoins(const engine::Transform& t) {
    int live = t.gameObject().activeInHierarchy() && t.gameObject().GetComponent<FxCoinProxy>() ? 1 : 0;
    for (const engine::Transform* child : t.children())
        live += LiveCoins(*child);
    return live;
}

// Starts from every root of the active scene, so the count does not depend on where the coins are
// parented.
int LiveCoins() {
    int live = 0;
    for (const engine::Transform* root : engine::Scene::Active()->roots())
        live += LiveCoins(*root);
    return live;
}

TEST_F(MainWindowButtonsTest, OnlyCashStartsACoinBurst) {
    const glm::vec3 start(0.f);
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyCoin, {CurrencyType::Diamond, start, 5});
    EXPECT_EQ(LiveCoins(), 0);
    // The number sent is the number of coins: 3 gives three live ones, while the diamonds above
    // gave none.
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyCoin, {CurrencyType::Cash, start, 3});
    EXPECT_EQ(LiveCoins(), 3);
    game.RunSeconds(5.0);
    EXPECT_EQ(LiveCoins(), 0) << "every coin reached the counter and went back to the pool";
}

}  // namespace
}  // namespace Kiln::test

namespace Kiln::test {
namespace {

// A bigger board's longer laps lower the shown income at once: the purchase says why, whether
// paid with coins or with a video.
TEST_F(MainWindowTest, BuyingASizeThatLowersTheIncomeExplainsIt) {
    for (bool byVideo : {false, true}) {
        SCOPED_TRACE(byVideo ? "paid with a video" : "paid with coins");
        // Removes the tip of the round before, so that an open tip further down can only come from
        // this purchase.
        Brisk::WindowMgr::Instance().CloseWindow("MsgTipWindow");
        Frames(60);
        const double before = Current().IncomePerSec();
        // A balance of zero forces the video offer, and 1e12 makes the same button take coins.
        SetCoins(byVideo ? 0.0 : 1e12);
        if (byVideo) Brisk::PlatformManager::Instance().mScriptedVideoCode = 0;
        window->FixedLogicUpdate();
        Bottom().cBtnLayout->btnMain->Press();
        Frames(2);
        // Checked first, because the explanation is only due if the purchase really lowered the
        // income.
        ASSERT_LT(Current().IncomePerSec(), before) << "the shown income dropped";
        ASSERT_TRUE(Brisk::WindowMgr::Instance().IsOpen("MsgTipWindow"));
        EXPECT_EQ(Brisk::MsgTipWindow::Instance()->txtTitle->text(),
                  engine::Localization::Translate("Msg_SizeIncome"));
    }
}

}  // namespace
}  // namespace Kiln::test
