/*
 * Checks the window for a new hero and the window over a locked factory, both in a running game.
 * The first shows a turning model with its price, and each of its two buttons must hand the model
 * back to the pool; one may then ask for an interstitial, the other gives a hero for a watched
 * video. The second shows the unlock price, and its button pays and unlocks. Prices are compared
 * with values computed from the same economy calls, and frames are run where a window needs time
 * to open, close or follow the factory.
 */
#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "economy/MetaSeams.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "meta/RateMgr.h"
#include "ui/ModelShowView.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewFloorWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

constexpr const char* kShowModel = "Kiln/ShowHero/ShowBall_A_2";

class FloorAndWorldWindowsTest : public SmallWindowsTest {
protected:
    FactoryDataMgr* Registry() { return FactoryDataMgr::Instance(); }
    FactoryInfo* Current() { return Registry()->CurFactoryInfo(); }
    int HeroesOfLevel(int level) { return Current()->GetHeroNumByLevel(level); }
};

// What one hit of the new hero earns: the plain unit price, without the profit buff and without
// decimals whatever the decimal setting.
TEST_F(FloorAndWorldWindowsTest, NewFloorPriceIsThePlainUnitPrice) {
    // Decimals and the profit buff are both switched on, so the test would notice either of them
    // leaking into the price.
    DataMgr::Instance()->mShowDecimal = true;
    DataMgr::Instance()->OpenProfitBuff();
    ASSERT_TRUE(DataMgr::Instance()->ProfitOpen());
    struct Case {
        int facID;
        int level;
    };
    for (const Case& c : {Case{1, 1}, Case{1, 4}, Case{1, 8}, Case{3, 6}}) {
        // Packs both numbers into one trace value: factory 3 with level 6 reads 306.
        SCOPED_TRACE(c.facID * 100 + c.level);
        // Moves only when the factory differs: the first three cases stay in factory 1 and the
        // last one enters factory 3.
        if (Registry()->CurFacID() != c.facID) Registry()->DebugUnlockAndEnter(c.facID);
        Frames(2);
        const double price = HeroInfo::GetUnitPrice(c.level, c.facID);
        NewFloorWindow::Instance()->OpenWindow(kShowModel, c.level, true);
        EXPECT_EQ(NewFloorWindow::Instance()->mPrice->text(), Brisk::Util::ShortStr(price, false));
        // Rules out a doubled price, which would be the sign of a buff applied to the text.
        EXPECT_NE(NewFloorWindow::Instance()->mPrice->text(), Brisk::Util::ShortStr(price * 2, false));
        NewFloorWindow::Instance()->OnOKClick();
    }
}

TEST_F(FloorAndWorldWindowsTest, TheEconomysCallOpensTheWindowWithTheModelTurning) {
    MetaSeams::OpenNewFloorWindow(kShowModel, 2, true);
    EXPECT_TRUE(IsOpen("NewFloorWindow"));
    NewFloorWindow* window = NewFloorWindow::Instance();
    EXPECT_EQ(window->mCurHeroLevel, 2);
    ModelShowView* view = window->mModelShowView;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->mModel, nullptr);
    EXPECT_EQ(view->mModel->transform().parent(), view->mModelRotateContainer);
    EXPECT_EQ(view->mModel->layer, ModelShowView::kUiLayer);
    // The container turns, not the model itself, so its y angle is compared before and after 30
    // frames.
    const float before = view->mModelRotateContainer->localEulerAngles().y;
    Frames(30);
    EXPECT_NE(view->mModelRotateContainer->localEulerAngles().y, before);
}

TEST_F(FloorAndWorldWindowsTest, OkReturnsTheModelAndAsksForAnInterstitialOnlyAfterTheRatingPrompt) {
    for (bool rated : {false, true}) {
        SCOPED_TRACE(rated);
        // Sets whether the rating prompt counts as already shown. While it does not, OK must log
        // no interstitial; once it does, exactly one.
        RateMgr::Create()->mKeyIsShowRateWindow->SetVal(rated);
        NewFloorWindow::Instance()->OpenWindow(kShowModel, 2, true);
        ModelShowView* view = NewFloorWindow::Instance()->mModelShowView;
        // Kept because the view drops its own pointer on OK, while the model object lives on in
        // the pool and is examined below.
        engine::GameObject* model = view->mModel;
        ASSERT_NE(model, nullptr);
        LogCapture log;
        NewFloorWindow::Instance()->btnOK->Press();
        EXPECT_EQ(log.Count("DataMgr  ShowInterstitialAD "), rated ? 1 : 0);
        EXPECT_EQ(view->mModel, nullptr);
        EXPECT_FALSE(model->activeSelf());
        // One idle model in both rounds: the second opening has to take the pooled model back out,
        // or the count would reach 2.
        EXPECT_EQ(Brisk::ObjectPool::Instance().IdleCount(model->name), 1u);
        Frames(30);
        EXPECT_FALSE(IsOpen("NewFloorWindow"));
    }
}

TEST_F(FloorAndWorldWindowsTest, MoreGivesOneHeroOfTheLevelOnlyForAWatchedVideo) {
    struct Case {
        int videoCode;
        int added;
    };
    // Codes 2 and 1 stand for videos that earn nothing; only code 0 adds the hero.
    for (const Case& c : {Case{2, 0}, Case{1, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.videoCode);
        Brisk::PlatformManager::Instance().mScriptedVideoCode = c.videoCode;
        const int before = HeroesOfLevel(3);
        NewFloorWindow::Instance()->OpenWindow(kShowModel, 3, true);
        NewFloorWindow::Instance()->btnMore->Press();
        // The model is already returned on the press, before the frames in which the window closes
        // and the hero is counted.
        EXPECT_EQ(NewFloorWindow::Instance()->mModelShowView->mModel, nullptr);
        Frames(30);
        EXPECT_FALSE(IsOpen("NewFloorWindow"));
        EXPECT_EQ(HeroesOfLevel(3), before + c.added);
    }
}

TEST_F(FloorAndWorldWindowsTest, NewWorldShowsThePriceWhetherOrNotItCanBeEntered) {
    // Unlike the new floor price, this one is printed with decimals, as the true passed to
    // ShortStr below shows.
    DataMgr::Instance()->mShowDecimal = true;
    NewWorldWindow* window = NewWorldWindow::Instance();
    for (bool can : {false, true}) {
        window->OpenWindow(can, 2345678.0);
        EXPECT_TRUE(IsOpen("NewWorldWindow"));
        EXPECT_EQ(window->mBtnEnter->interactable(), can);
        EXPECT_EQ(window->mTextCost->text(), Brisk::Util::ShortStr(2345678.0, true));
        EXPECT_EQ(window->mTextInfo->text(), "完成本世界\n即可进入\n下一个世界！");
    }
}

// The factory scene opens the window over a locked factory and closes it once unlocked.
TEST_F(FloorAndWorldWindowsTest, TheSceneOpensItOverALockedFactoryAndClosesItOnUnlock) {
    EXPECT_FALSE(IsOpen("NewWorldWindow"));
    // Steps on to factory 2 without unlocking it, which is the state that makes the scene open the
    // window.
    Registry()->NextFactor(true);
    Frames(3);
    ASSERT_EQ(Registry()->CurFacID(), 2);
    ASSERT_FALSE(Current()->IsUnlock());
    ASSERT_TRUE(IsOpen("NewWorldWindow"));
    NewWorldWindow* window = NewWorldWindow::Instance();
    EXPECT_FALSE(window->mBtnEnter->interactable());
    EXPECT_EQ(window->mTextCost->text(), Brisk::Util::ShortStr(Registry()->UnlockCost(2), false));
    // With the price in hand the button pays from the current balance and unlocks.
    CoinMgr::Instance()->AddCoin(Registry()->UnlockCost(2) * 2);
    // Enabled by hand, since it was off when the window opened and no frame has run since the
    // coins were added.
    window->mBtnEnter->SetInteractable(true);
    window->mBtnEnter->Press();
    // The unlock comes from the press, but the window is closed by the scene, which needs a few
    // frames to notice it.
    Frames(3);
    EXPECT_TRUE(Current()->IsUnlock());
    EXPECT_FALSE(IsOpen("NewWorldWindow"));
}

}  // namespace
}  // namespace Kiln::test
