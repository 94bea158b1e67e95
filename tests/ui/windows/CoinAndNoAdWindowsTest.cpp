// The coin window over the game while diamonds are on (its counters and capped icon flights), and
// the ad-free offers window, whose purchases cannot be made in this game.
#include <gtest/gtest.h>

#include "data/DataMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "framework/util/Util.h"
#include "meta/NoAdMgr.h"
#include "ui/CoinWindow.h"
#include "ui/FxCoinProxy.h"
#include "ui/NoAdWindow.h"
#include "ui/TzButton.h"
#include "ui/UIRootTwoD.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

class CoinWindowTest : public SmallWindowsTest {
protected:
    // The feature switches go in before the base set-up brings the game up, because the launch
    // decides by them whether the coin window opens.
    void SetUp() override {
        mGame.SetFeatures(*ParseFeatureList("shop"));
        SmallWindowsTest::SetUp();
    }
    // Counts the active icons directly under the system canvas. Hidden ones are skipped, so an
    // icon that has landed but stays under the canvas does not count as flying.
    static int FlyingIcons() {
        int n = 0;
        for (engine::Transform* child : Brisk::UIRootTwoD::Instance()->systemCanvas->transform().children())
            n += child->gameObject().activeSelf() && child->gameObject().GetComponent<FxCoinProxy>() ? 1 : 0;
        return n;
    }
};

TEST_F(CoinWindowTest, ItOpensWithDiamondsAndFollowsBothBalances) {
    ASSERT_TRUE(IsOpen("CoinWindow"));
    CoinWindow& window = *CoinWindow::Instance();
    EXPECT_TRUE(window.mGoDiamond->activeSelf());
    // The diamond text is compared without running a frame, so it must follow the change at once.
    // The coin text gets 0.6 seconds of game time before it is compared.
    DataMgr::Instance()->AddDiamond(1234);
    EXPECT_EQ(window.mTxtDiamond->text(), Brisk::Util::ShortStr(DataMgr::Instance()->mDiamond()));
    mGame.RunSeconds(0.6);
    EXPECT_EQ(window.mTxtCoin->text(), Brisk::Util::ShortStr(CoinMgr::Instance()->mCoin()));
}

TEST_F(CoinWindowTest, AFlightShowsAtMostTwentyIconsWhateverTheAmount) {
    LogCapture log;
    struct Case {
        CurrencyType currency;
        int count;
        int icons;
        const char* line;
    };
    // An amount of 5 is below the cap and shows one icon for each unit; both large amounts stop at
    // 20, whichever the currency.
    const Case cases[] = {{CurrencyType::Diamond, 5, 5, "OnCoinFly Diamond"},
                          {CurrencyType::Diamond, 5000000, 20, "OnCoinFly Diamond"},
                          {CurrencyType::Cash, 3600000, 20, "OnCoinFly Cash"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        mGame.RunSeconds(5.0);  // earlier flights have landed
        // Read just before the broadcast, and again with no frame between, so the difference is
        // exactly what this flight created.
        const int before = FlyingIcons();
        Brisk::EventManager::Broadcast(Brisk::LGCoinFly(c.currency, glm::vec3(0.f), c.count));
        EXPECT_EQ(FlyingIcons() - before, c.icons);
    }
    // The capture spans the whole loop: two diamond flights and one cash flight, each logged once
    // however many icons it shows.
    EXPECT_EQ(log.Count("OnCoinFly Diamond"), 2);
    EXPECT_EQ(log.Count("OnCoinFly Cash"), 1);
}

TEST_F(CoinWindowTest, TheAdFreeOffersAreShownButCannotBeBought) {
    // An hour without ads gives the window a remaining time to print in place of a price for the
    // temporary offer.
    NoAdMgr::Instance()->IncNoAdForSecs(3600);
    Brisk::WindowMgr::Instance().OpenWindow("NoAdWindow");
    Frames(30);
    ASSERT_TRUE(IsOpen("NoAdWindow"));
    NoAdWindow& window = *NoAdWindow::Instance();
    EXPECT_FALSE(window.btnTmpNoAd->interactable());
    EXPECT_FALSE(window.btnForeverNoAd->interactable());
    EXPECT_FALSE(Shown(window.btnRestore));
    window.RefreshView();  // the time left is read now, to the second
    EXPECT_EQ(window.txtForeverNoAdPrice->text(), "$4.99");
    EXPECT_EQ(window.txtTmpNoAdPrice->text(),
              Brisk::Util::GetTimeDesc(NoAdMgr::Instance()->LeftTimeOfNoAd(), true));
    EXPECT_EQ(window.txtNotAvailable->text(), engine::Localization::Translate("Purchases are not available"));
    window.btnClose->Press();
    Frames(30);
    EXPECT_FALSE(IsOpen("NoAdWindow"));
}

TEST(CoinWindowOff, NoCounterWithoutDiamonds) {
    GameHarness game;
    LaunchWithShippedTerms(game);
    game.RunUntilReady();
    // Confirms that the launch has finished; otherwise the window could be missing only because it
    // had not been opened yet.
    ASSERT_TRUE(game.launch()->mIsIninted());
    EXPECT_FALSE(Brisk::WindowMgr::Instance().IsOpen("CoinWindow"));
}

}  // namespace
}  // namespace Kiln::test
