// The offer window of the flying rewards in a whole headless game: the texts of each kind in both
// languages, the cash drawn at each opening, each reward after a watched video and none after a
// skip, declining into a fly button, and the watch button that waits for the answer.
#include <algorithm>
#include <functional>
#include <string>

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "meta/FlyMgr.h"
#include "platform/PlatformManager.h"
#include "ui/FlyRewardWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

using T = FlyRewardType;

// Drives the offer by opening it through MetaSeams and pressing its buttons. Fresh puts the fly
// rewards back to a known start; the tests that only read texts, amounts or the panel's scale do
// without it.
class FlyRewardWindowTest : public SmallWindowsTest {
protected:
    FlyRewardWindow& Open(T type) {
        MetaSeams::OpenFlyRewardWindow(static_cast<int>(type));
        EXPECT_TRUE(IsOpen("FlyRewardWindow"));
        return *FlyRewardWindow::Instance();
    }
    // Closes through the window manager rather than btnClose, whose press counts as declining and
    // leaves a fly button behind. The 30 frames let the closing finish before the next opening.
    void CloseAndSettle() {
        Brisk::WindowMgr::Instance().CloseWindow("FlyRewardWindow");
        Frames(30);
    }
    /// Every reward and button back to none.
    void Fresh() {
        FlyMgr::Create();
        // The check reads mCanAddHero each time it is asked, so a test can change the answer after
        // the window is open.
        MetaSeams::SetFlyAddHeroCheck([this] { return mCanAddHero; });
        // Boost and profit are measured as 0 or 1, so a gain of 1 needs both off beforehand.
        DataMgr::Instance()->BoostOpen = false;
        DataMgr::Instance()->mProfitBuff->mEndTime.SetVal(0);
        Brisk::MsgTipWindow::ClearShownTips();
    }
    // Code 0 is a watched video and 1 a skipped one. The code has to be set before btnSumit is
    // pressed.
    static void Video(int code) { Brisk::PlatformManager::Instance().mScriptedVideoCode = code; }
    static FactoryInfo& Factory() { return *FactoryDataMgr::Instance()->CurFactoryInfo(); }
    static double Income() { return FactoryMgr::Instance().IncomeBasePerSec(); }
    static bool ButtonShown(T type) { return MetaSeams::IsShowFlyBtn(static_cast<int>(type)); }
    static int Tips(const std::string& text) {
        const auto& tips = Brisk::MsgTipWindow::ShownTips();
        return static_cast<int>(std::count(tips.begin(), tips.end(), text));
    }

    bool mCanAddHero = true;
};

TEST_F(FlyRewardWindowTest, EachKindShowsItsTextsInBothLanguages) {
    // The add-hero text names the current highest hero level, so the expected strings are built
    // from it.
    const std::string level = std::to_string(FactoryMgr::Instance().CurMaxHeroLevel());
    struct Case {
        T type;
        const char* language;
        std::string title;
        std::string desc;  // empty: the description is hidden and the cash shown
    };
    const Case cases[] = {
        {T::AddHero, "Chinese", "添加", "添加一个" + level + "级球！"},
        {T::AddHero, "English", "Add", "Add a level " + level + " ball!"},
        // The authored texts are term keys: they follow the language too.
        {T::AutoCollect, "Chinese", "自动收集", "自动收集"},
        {T::AutoCollect, "English", "Auto Collect", "Auto Collect"},
        {T::Boost, "Chinese", "加速", "加速60秒！"},
        {T::Boost, "English", "Boost", "SPEED UP FOR 60 SEC!"},
        {T::Coin, "Chinese", "免费金币", ""},
        {T::Coin, "English", "Free Cash", ""},
        {T::Profit, "Chinese", "收益", "收益翻倍60秒！"},
        {T::Profit, "English", "PROFIT", "PROFIT X2 for 60 sec!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(FlyRewardTypeName(c.type)) + " " + c.language);
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(c.language));
        FlyRewardWindow& window = Open(c.type);
        EXPECT_EQ(window.txtTitle->text(), c.title);
        EXPECT_EQ(Shown(window.txtDesc), !c.desc.empty());
        EXPECT_EQ(Shown(window.txtReward), c.desc.empty());
        EXPECT_TRUE(Shown(window.imgIcon));
        // The amount is random, so the expected text is formatted from the window's own reward.
        if (c.desc.empty()) {
            EXPECT_EQ(window.txtReward->text(), Brisk::Util::ShortStr(window.reward, false));
        } else {
            EXPECT_EQ(window.txtDesc->text(), c.desc);
        }
        CloseAndSettle();
    }
}

TEST_F(FlyRewardWindowTest, TheCashIsDrawnAgainAtEveryOpening) {
    // An amount lies between 60 and 90 seconds of income: at 10 per second, from 600 to 900. With
    // no income both bounds would be 0 and the draws could not differ.
    ASSERT_GT(Income(), 0.0);
    std::vector<double> drawn;
    for (int i = 0; i < 20; ++i) {
        const double reward = Open(T::Coin).reward;
        EXPECT_GE(reward, 60.0 * Income());
        EXPECT_LE(reward, 90.0 * Income());
        drawn.push_back(reward);
        CloseAndSettle();
    }
    // std::unique drops only neighbouring equals, so the amounts are sorted first: 7, 5, 7 becomes
    // 5, 7, 7 and the returned end moves back by one.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end()) << "an amount came twice";
}

// Each kind: declined first (a fly button), then taken from that button with a skipped video
// (nothing) and a watched one (the reward, and the button goes).
TEST_F(FlyRewardWindowTest, AWatchedVideoGrantsEachKindAndASkipNothing) {
    struct Case {
        T type;
        std::function<double()> measure;
        double gain;  // of `measure` after the watched video
    };
    double coinReward = 0.0;
    // On and off states are measured as 1.0 and 0.0. The -1.0 of Coin is a marker: its gain is the
    // reward drawn at the opening, known only inside the loop.
    const Case cases[] = {
        {T::AddHero, [] { return Factory().mHeroNum(); }, 1.0},
        {T::AutoCollect, [] { return FlyMgr::Instance()->AutoCollectOpen() ? 1.0 : 0.0; }, 1.0},
        {T::Boost, [] { return DataMgr::Instance()->BoostOpen ? 1.0 : 0.0; }, 1.0},
        {T::Coin, [] { return CoinMgr::Instance()->mCoin(); }, -1.0},
        {T::Profit, [] { return DataMgr::Instance()->ProfitOpen() ? 1.0 : 0.0; }, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FlyRewardTypeName(c.type));
        Fresh();
        Open(c.type).btnClose->Press();
        Frames(30);
        EXPECT_FALSE(IsOpen("FlyRewardWindow"));
        ASSERT_TRUE(ButtonShown(c.type));

        const double before = c.measure();
        Video(1);
        FlyRewardWindow& window = Open(c.type);
        coinReward = window.reward;
        window.btnSumit->Press();
        Frames(2);
        EXPECT_TRUE(IsOpen("FlyRewardWindow")) << "a skipped video keeps the offer";
        // Coin gets a tolerance because normal income may also arrive during the frames: 5% of at
        // least 60 seconds' income covers three seconds of it. The other kinds must match exactly.
        EXPECT_NEAR(c.measure(), before, c.type == T::Coin ? 0.05 * coinReward : 0.0);
        Video(0);
        // The same window is pressed again, so a skip must leave the button usable.
        window.btnSumit->Press();
        Frames(2);
        const double gain = c.gain < 0 ? coinReward : c.gain;
        EXPECT_NEAR(c.measure() - before, gain, c.type == T::Coin ? 0.05 * coinReward : 0.0);
        EXPECT_FALSE(IsOpen("FlyRewardWindow"));
        EXPECT_FALSE(ButtonShown(c.type));
        Frames(30);
    }
}

TEST_F(FlyRewardWindowTest, DecliningAnAddHeroThatCannotBeAddedOpensNoButton) {
    Fresh();
    mCanAddHero = false;
    LogCapture log;
    Open(T::AddHero).btnClose->Press();
    EXPECT_EQ(log.Count("FlyMgr IsFlyTypeEnable false AddHero"), 1);
    EXPECT_FALSE(ButtonShown(T::AddHero));
}

TEST_F(FlyRewardWindowTest, TheWatchButtonWaitsForTheAnswer) {
    Fresh();
    Video(0);
    FlyRewardWindow& window = Open(T::Coin);
    const double before = CoinMgr::Instance()->mCoin();
    LogCapture log;
    window.btnSumit->Press();
    // No frame has run since the press, so the video has not answered yet and the button must be
    // off.
    EXPECT_FALSE(window.btnSumit->interactable());
    window.btnSumit->Press();  // the video is still running
    Frames(2);
    EXPECT_EQ(log.Count("OnAdClick"), 1);
    // A second grant would miss by a whole reward, twenty times the tolerance.
    EXPECT_NEAR(CoinMgr::Instance()->mCoin() - before, window.reward, 0.05 * window.reward);
    EXPECT_FALSE(IsOpen("FlyRewardWindow"));
}

TEST_F(FlyRewardWindowTest, AHeroThatNoLongerFitsWhenTheVideoEndsIsNotAdded) {
    Fresh();
    Video(0);
    const int heroes = Factory().mHeroNum();
    Open(T::AddHero).btnSumit->Press();
    // Changed between the press and the frames that deliver the answer, so only a check made at
    // that later moment can refuse the hero.
    mCanAddHero = false;  // the board filled up while the video played
    Frames(2);
    EXPECT_EQ(Factory().mHeroNum(), heroes);
    EXPECT_EQ(Tips("Check Failed!"), 1);
    // Unlike after a skip, the offer closes although nothing was given.
    EXPECT_FALSE(IsOpen("FlyRewardWindow"));
}

TEST_F(FlyRewardWindowTest, ThePanelPopsIn) {
    FlyRewardWindow& window = Open(T::Boost);
    // One frame in, the panel is still under half size; after 30 more the scale has to have
    // reached 1, with only float rounding allowed.
    Frames(1);
    EXPECT_LT(window.bg->localScale().x, 0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(window.bg->localScale().x, 1.f);
}

}  // namespace
}  // namespace Kiln::test
