// Rewarded videos and the privacy gate through the whole game, played with the mouse.
#include "fixtures/ScriptedAdapter.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "platform/PlatformManager.h"
#include "ui/CommonBtn.h"
#include "ui/MainBottomView.h"
#include "ui/play/PlayFixture.h"

namespace Kiln::test {
namespace {

// Puts a scripted adapter in place of the platform's, so a test decides how each video ends and
// can count the calls that reached the adapter.
class AdPlayTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        auto adapter = std::make_unique<ScriptedAdapter>();
        // The raw pointer is taken before the move, because the platform manager owns the adapter
        // afterwards. It is usable only while the manager keeps that adapter.
        ad = adapter.get();
        Brisk::PlatformManager::Instance().SetAdapter(std::move(adapter));
    }
    ScriptedAdapter* ad = nullptr;
};

TEST_F(AdPlayTest, AWatchedVideoPaysTheLayoutAndSoundComesBackEitherWay) {
    struct Case {
        const char* name;
        ScriptedAdapter::Answer answer;
        int newLayouts;
    };
    // Answer code 0 earns the layout, codes 1 and 2 earn nothing. The last row delivers its answer
    // twice and must still raise the level by one, not two.
    const Case cases[] = {{"watched", {0, ""}, 1},
                          {"skipped", {1, "观看完整视频才能获得奖励"}, 0},
                          {"failed", {2, "load failed"}, 0},
                          {"answered twice", {0, "", false, true}, 1}};
    CommonBtn* layout = window->_mMainBottomView->cBtnLayout;
    ASSERT_NE(layout, nullptr);
    std::vector<bool> sound;
    auto onSound = Brisk::EventManager::AddListener<Brisk::LGSoundStop>(
        [&sound](const Brisk::LGSoundStop& e) { sound.push_back(e.isStop); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(Coins(), Current().UpLayoutCost()) << "the button must offer a video";
        ASSERT_TRUE(layout->goADInfo && layout->goADInfo->activeInHierarchy());
        // Read anew for each row, because the rows share one factory and a watched video has
        // already raised its level.
        const int level = Current().mLayoutLevel();
        sound.clear();
        ad->videos = {c.answer};
        ASSERT_TRUE(mouse.ClickOn(layout->btnMain));
        Frames(3);
        EXPECT_EQ(ad->Count("showVideo"), 1);
        EXPECT_EQ(Current().mLayoutLevel(), level + c.newLayouts);
        // One stop followed by one resume, whatever the answer; a second answer must not add
        // another event.
        EXPECT_EQ(sound, (std::vector<bool>{true, false}));
        // Emptied so that the count of one video holds for the next row alone.
        ad->calls.clear();
        Frames(30);
    }
    Brisk::EventManager::RemoveListener(onSound);
}

TEST_F(AdPlayTest, OnlyCoinPaidUpgradesCountTowardsClickAds) {
    Brisk::PlatformManager& platform = Brisk::PlatformManager::Instance();
    // Asks for a custom ad at the second counted click, so the first paid upgrade passes without
    // one.
    platform.clickDict = {{2, "customAd"}};
    CommonBtn* summon = window->_mMainBottomView->cBtnRunner;
    CommonBtn* layout = window->_mMainBottomView->cBtnLayout;
    ASSERT_TRUE(summon && layout);
    for (int paid = 1; paid <= 2; ++paid) {
        // Hands out the current price in each round, so the click is paid with coins and raises
        // the counter.
        GiveCoins(Current().SummonTimesUpCost());
        Frames(1);
        window->Refresh();
        ASSERT_TRUE(mouse.ClickOn(summon->btnMain));
        EXPECT_EQ(platform.clickTimes, paid);
    }
    EXPECT_EQ(ad->Count("showCustomAd"), 1) << "the second paid upgrade";
    ASSERT_LT(Coins(), Current().UpLayoutCost());
    window->Refresh();
    ASSERT_TRUE(mouse.ClickOn(layout->btnMain));  // paid with a video
    Frames(3);
    EXPECT_EQ(ad->Count("showVideo"), 1);
    // Still 2 after the video-paid layout: that upgrade did not go through the counter.
    EXPECT_EQ(platform.clickTimes, 2);
}

TEST(AdGateTest, NothingOfTheAdsRunsBeforeTheAgreement) {
    GameHarness game;
    game.Launch(false);
    auto adapter = std::make_unique<ScriptedAdapter>();
    ScriptedAdapter* ad = adapter.get();
    // Installed before any time runs, so a call made too early would be recorded and break the
    // empty list expected below.
    Brisk::PlatformManager::Instance().SetAdapter(std::move(adapter));
    engine::LogCapture log;
    game.RunSeconds(5.0);
    EXPECT_TRUE(ad->calls.empty());
    EXPECT_FALSE(log.Contains("广告场景:"));
    EXPECT_FALSE(Brisk::PlatformManager::Instance().running);
    Brisk::PlatformManager::Instance().Answer(true);
    game.RunUntilReady(2.0);
    ASSERT_TRUE(game.launch()->mIsIninted());
    ASSERT_FALSE(ad->calls.empty());
    // Once the agreement is given, initialisation has to come before every other adapter call.
    EXPECT_EQ(ad->calls.front(), "init");
    EXPECT_TRUE(Brisk::PlatformManager::Instance().running);
}

}  // namespace
}  // namespace Kiln::test
