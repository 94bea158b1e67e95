/*
 * Drives the ads manager and its mock ad through real UI frames and injected touches. A request
 * shows the mock, its countdown reveals the close button, and closing sends the result to the
 * caller's callback, which the fixture appends to mAnswers. With a platform installed, requests go
 * there and the mock stays hidden. The manager is a singleton, so it is reset around each test.
 */
#include "framework/ads/AdsMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/ads/AdsComponents.h"
#include "framework/ads/MockAdsUI.h"

namespace {

using Brisk::AdsMgr;
using Brisk::MockAdsUI;

constexpr float kDt = 0.05f;

/// Records what a real network was asked for, and keeps the reward callback to answer later.
class FakePlatform : public Brisk::IAdsPlatform {
public:
    void ShowNormalAd() override { ++normalAds; }
    // The callback is held rather than answered, so a test can choose the result and the moment.
    void ShowRewardAd(RewardCallback callback) override { pending = std::move(callback); }
    int normalAds = 0;
    RewardCallback pending;
};

// The facade as a game reaches it: the manager builds its mock from the shipped template, on a
// 1280 x 720 screen where one canvas unit is one pixel.
class AdsMgrTest : public ::testing::Test {
protected:
    // The order matters: the UI is installed and the asset root set before Instance(), because
    // creating the manager loads the mock's template.
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        engine::EventSystem::Instance().Reset();
        engine::UiSystem::Install(mEngine);
        AdsMgr::ResetInstance();
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        mMgr = AdsMgr::Instance();
        mMock = mMgr->mockAdsUI;
        ASSERT_NE(mMock, nullptr);
        mEngine.RunFrame(kDt);  // Start wires the close button
    }
    // This runs before the members are destroyed, so the manager is released while mEngine still
    // exists.
    void TearDown() override {
        AdsMgr::ResetInstance();
        engine::Input::Reset();
        engine::EventSystem::Instance().Reset();
    }

    // Appending each answer lets tests check how many came and in what order, so a double answer
    // shows up as an extra entry.
    MockAdsUI::Callback Record() {
        return [this](bool result) { mAnswers.push_back(result); };
    }
    bool Visible() const { return mMock->Container->activeSelf(); }
    bool CloseShown() const { return mMock->closeBtn->gameObject().activeSelf(); }
    const std::string& Count() const { return mMock->timeTextUI->text(); }
    void Seconds(double s) { mEngine.RunFor(s, kDt); }
    // Press and release fall in separate frames, so one tap also moves the countdown on by 0.1
    // seconds.
    void Tap(engine::Vec2 p) {
        engine::Input::InjectPointerDown(p.x, p.y);
        mEngine.RunFrame(kDt);
        engine::Input::InjectPointerUp(p.x, p.y);
        mEngine.RunFrame(kDt);
    }

    static constexpr engine::Vec2 kCloseButton{640.f, 220.f};  // below the card's centre
    static constexpr engine::Vec2 kOutsideCard{100.f, 100.f};

    engine::Engine mEngine;
    AdsMgr* mMgr = nullptr;
    MockAdsUI* mMock = nullptr;
    std::vector<bool> mAnswers;
};

TEST_F(AdsMgrTest, RewardedMockCompletesAfterFiveSecondsAndClose) {
    engine::LogCapture log;
    mMgr->ShowRewardAd("boost", Record());
    EXPECT_TRUE(Visible());
    EXPECT_EQ(mMock->textUI->text(), "Reward Ads!");
    EXPECT_EQ(Count(), "5");
    Seconds(4.8);
    // With 0.2 seconds left the text still shows 1: a second stays on display until it has fully
    // passed.
    EXPECT_EQ(Count(), "1");
    // The button is still hidden, so this tap must not count as a close. It takes 0.1 seconds, and
    // 4.8 + 0.1 + 0.2 puts the next check at 5.1, just past the end.
    Tap(kCloseButton);
    EXPECT_FALSE(CloseShown());
    Seconds(0.2);
    EXPECT_TRUE(CloseShown());
    Tap(kOutsideCard);  // the dim sheet takes the touch and does nothing with it
    EXPECT_TRUE(mAnswers.empty()) << "nothing is answered before the player closes";
    EXPECT_TRUE(Visible());
    Tap(kCloseButton);
    EXPECT_EQ(mAnswers, std::vector<bool>{true});
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(log.Contains("OnCloseClick"));
}

TEST_F(AdsMgrTest, TheCloseButtonWaitsTheWholeSecondsGiven) {
    struct Case {
        float showCloseMills;
        double secondsToClose;
    };
    // Fractions are dropped: 2.7 waits 2 seconds and 0.9 none. Zero and negative values show the
    // button at once, which is checked without running a frame.
    const Case cases[] = {{0.f, 0.0}, {-3.f, 0.0}, {0.9f, 0.0}, {2.7f, 2.0}, {1.f, 1.0}};
    for (const Case& c : cases) {
        mMock->ShowMessge("ad", c.showCloseMills, Record());
        if (c.secondsToClose > 0.0) {
            Seconds(c.secondsToClose - 0.1);
            EXPECT_FALSE(CloseShown()) << c.showCloseMills;
            Seconds(0.2);
        }
        EXPECT_TRUE(CloseShown()) << c.showCloseMills;
        // Closing answers the callback and hides the mock; otherwise the next pass would be
        // refused as a second request.
        mMock->closeBtn->Press();
    }
    EXPECT_EQ(mAnswers, std::vector<bool>(std::size(cases), true));
}

TEST_F(AdsMgrTest, ASecondRequestWhileVisibleIsRefusedAndLeavesTheFirstAlone) {
    mMock->ShowMessge("first", 5.f, Record());
    Seconds(2.0);
    engine::LogCapture log;
    bool refused = false;
    // The refused caller is answered false straight away, inside the call. The flag starts false,
    // so a callback that never ran would fail the check too.
    mMgr->ShowRewardAd("merge", [&](bool result) { refused = !result; });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(log.Contains("activeSelf return "));
    EXPECT_EQ(mMock->textUI->text(), "first");
    EXPECT_EQ(Count(), "3");
    // 2.0 + 3.1 = 5.1 seconds since the first request. Had the refused one restarted the
    // countdown, the button would still be hidden.
    Seconds(3.1);
    ASSERT_TRUE(CloseShown()) << "the first keeps its own countdown";
    mMock->closeBtn->Press();
    EXPECT_EQ(mAnswers, std::vector<bool>{true}) << "the first callback is still the one answered";
}

TEST_F(AdsMgrTest, HideAnswersSuccessOnlyOnceTheCloseButtonShows) {
    mMock->Hide();  // nothing showing: nothing to answer
    EXPECT_TRUE(mAnswers.empty());

    mMock->ShowMessge("ad", 5.f, Record());
    Seconds(2.0);
    mMock->Hide();
    EXPECT_FALSE(Visible());
    mMock->ShowMessge("ad", 1.f, Record());
    Seconds(1.1);
    mMock->Hide();
    mMock->Hide();  // hidden already
    // The first Hide comes at 2 of 5 seconds and answers false, the second at 1.1 of 1 and answers
    // true. Hiding again adds nothing, so each request is answered once.
    EXPECT_EQ(mAnswers, (std::vector<bool>{false, true}));
}

TEST_F(AdsMgrTest, ANewMockCountsFromItsOwnStart) {
    mMock->ShowMessge("first", 5.f, Record());
    Seconds(2.0);
    mMock->Hide();
    mMock->ShowMessge("second", 5.f, Record());
    // It is 5.5 seconds since the first request but 3.5 since the second, so the text reads 2 and
    // the button stays hidden.
    Seconds(3.5);  // the first countdown would have ended by now
    EXPECT_FALSE(CloseShown());
    EXPECT_EQ(Count(), "2");
    Seconds(1.6);
    EXPECT_TRUE(CloseShown());
}

TEST_F(AdsMgrTest, NormalMockShowsForOneSecondAndIgnoresItsResult) {
    mMgr->ShowAd();
    EXPECT_EQ(mMock->textUI->text(), "Normal Ads!");
    Seconds(1.1);
    ASSERT_TRUE(CloseShown());
    mMock->closeBtn->Press();
    EXPECT_FALSE(Visible());
}

TEST_F(AdsMgrTest, AnInstalledPlatformGetsEveryRequestAndTheMockStaysHidden) {
    auto platform = std::make_shared<FakePlatform>();
    mMgr->AdsPlatform = platform;
    mMgr->ShowAd();
    mMgr->ShowRewardAd("boost", Record());
    EXPECT_EQ(platform->normalAds, 1);
    EXPECT_FALSE(Visible());
    ASSERT_TRUE(platform->pending);
    // Both results are sent through the same callback to show that neither is changed on the way.
    platform->pending(false);
    platform->pending(true);
    EXPECT_EQ(mAnswers, (std::vector<bool>{false, true})) << "the platform's answers pass through";
}

TEST(AdsMgrSceneTest, AMockTheSceneProvidesIsKept) {
    AdsMgr::ResetInstance();
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("AdsMgr");
    engine::GameObject* child = engine::GameObject::Create("MockAdsUI", &root->transform());
    auto* authored = child->AddComponent<MockAdsUI>();
    // The child must exist first, because the manager looks for a mock while it is being added.
    AdsMgr* mgr = root->AddComponent<AdsMgr>();
    EXPECT_EQ(mgr->mockAdsUI, authored);
    EXPECT_EQ(root->transform().children().size(), 1u) << "no second mock built";
    AdsMgr::ResetInstance();
}

}  // namespace
