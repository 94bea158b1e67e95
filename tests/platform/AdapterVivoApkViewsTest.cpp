/*
 * Checks the ads that are placed on or over the game screen, namely banner, interstitial and
 * native, along with the SDK's exit dialog. Ad views are made on the simulated UI thread while
 * requests and answers belong to the main thread, so much here is about a hide or a replacement
 * that overtakes a view still on its way. Such a view must be destroyed and never added to the
 * activity. Counts of addContentView and destroy in the Java journal prove this, and the simulated
 * screen shows what the viewer would see.
 */
#include "SimAdapterFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Brisk::test {
namespace {

using Banner = SimAdapterTest;

TEST_F(Banner, IdsAlternateAndEachCallDestroysThePreviousBannerFirst) {
    StartSdk();
    sim->ClearJournal();
    for (int i = 0; i < 3; ++i) {
        vivo->showBanner();
        // The banner is added some frames after the call. Waiting for it keeps the next showBanner
        // from overtaking this one, so that the sequence checked below is fixed.
        ASSERT_TRUE(RunUntil([&] { return Count("Activity.addContentView") == i + 1; }));
    }
    RunFor(0.5);
    const std::string id0 = std::string("new AdParams$Builder(\"") + kBanner0 + "\")";
    const std::string id1 = std::string("new AdParams$Builder(\"") + kBanner1 + "\")";
    const std::string make =
        "new UnifiedVivoBannerAd(object Activity, object AdParams, proxy UnifiedVivoBannerAdListener)";
    // Parameters are built on the main thread, banners made on the UI thread: each order on its own.
    EXPECT_EQ(Only({"new AdParams$Builder", "AdParams$Builder.setRefresh"}),
              (std::vector<std::string>{id0, "AdParams$Builder.setRefreshIntervalSeconds(30)", id1,
                                        "AdParams$Builder.setRefreshIntervalSeconds(30)", id0,
                                        "AdParams$Builder.setRefreshIntervalSeconds(30)"}));
    // The expected sequence stops where the second banner is made, which is enough to show that
    // the first was destroyed before it.
    const std::vector<std::string> onUiThread = {
        make, "UnifiedVivoBannerAd.loadAd()", "new RelativeLayout$LayoutParams(-1, -2)",
        "RelativeLayout.ALIGN_PARENT_BOTTOM", "RelativeLayout$LayoutParams.addRule(12)",
        "Activity.addContentView(object View, object RelativeLayout$LayoutParams)",
        // The second call: the first banner goes before the next is made.
        "UnifiedVivoBannerAd.destroy()", make};
    std::vector<std::string> seen =
        Only({"new UnifiedVivoBannerAd", "UnifiedVivoBannerAd.", "new RelativeLayout", "RelativeLayout.",
              "RelativeLayout$LayoutParams.", "Activity.addContentView"});
    // Cuts the journal to the expected length. The min keeps a shorter journal as it is, where
    // resize would otherwise fill it up with empty strings.
    seen.resize(std::min(seen.size(), onUiThread.size()));
    EXPECT_EQ(seen, onUiThread);
    // Three calls replace two banners; the third is destroyed by hideBanner below, which brings
    // the count to 3.
    EXPECT_EQ(Count("UnifiedVivoBannerAd.destroy()"), 2);
    EXPECT_TRUE(Screen().IsShown("Banner"));
    EXPECT_EQ(Screen().PlacementOf("Banner"), SimPlacement::Bottom);
    vivo->hideBanner();
    ASSERT_TRUE(RunUntil([&] { return !Screen().IsShown("Banner"); }));
    EXPECT_EQ(Count("UnifiedVivoBannerAd.destroy()"), 3);
}

TEST_F(Banner, AReadyNoticeAfterHideBannerIsDroppedNeverAdded) {
    StartSdk();
    phone->ScriptLoad(SimAdKind::Banner, SimLoad::Ready().Held());
    vivo->showBanner();
    // The banner object must exist before the held load is released, or there would be no load to
    // answer.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(vivo->_bannerAd); }));
    // The SDK sends the ready notice; the game hides the banner before it hears it.
    ASSERT_EQ(phone->ReleaseHeld(), 1);
    // Once the UI thread is idle the notice has been passed on, and the one pending entry proves
    // that it still waits for the main thread. No frame may run between here and hideBanner, or
    // the banner would be added first.
    ASSERT_TRUE(sim->uiThread().WaitIdle(5.0));
    ASSERT_EQ(engine::MainThreadDispatcher::Pending(), 1u);
    vivo->hideBanner();
    RunFor(1.0);
    EXPECT_EQ(Count("Activity.addContentView"), 0);
    EXPECT_EQ(Count("UnifiedVivoBannerAd.destroy()"), 1);
    EXPECT_FALSE(Screen().IsShown("Banner"));
    // The notice did reach the adapter and was logged; it was the hidden banner that kept it from
    // adding a view.
    EXPECT_TRUE(log.Contains("VIVO 横幅广告onAdReady"));
}

TEST_F(Banner, ABannerHiddenBeforeItWasMadeIsDestroyed) {
    StartSdk();
    vivo->showBanner();
    vivo->hideBanner();  // the UI thread has not made the banner yet
    RunFor(1.0);
    // The banner is made after the hide has already been asked for, so it has to be destroyed on
    // arrival: one destroy, no added view and no object kept.
    EXPECT_FALSE(vivo->_bannerAd);
    EXPECT_EQ(Count("UnifiedVivoBannerAd.destroy()"), 1);
    EXPECT_EQ(Count("Activity.addContentView"), 0);
    EXPECT_FALSE(Screen().IsShown("Banner"));
}

using Interstitial = SimAdapterTest;

TEST_F(Interstitial, OutcomesOfOneRequest) {
    struct Case {
        const char* what;
        SimLoad load;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"shown and closed", SimLoad::Ready(), 0, "插屏广告关闭"},
        {"load fails", SimLoad::Fail("code:40219,msg:no ad"), 2, "code:40219,msg:no ad"},
        {"no answer", SimLoad::Silent(), 2, "插屏广告加载超时"},
    };
    StartSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        phone->ScriptLoad(SimAdKind::Interstitial, c.load);
        std::vector<Answer> answers;
        vivo->showInterstitialAd(Record(answers));
        // An answer comes at the close, at the failure or at the timeout, so this one wait serves
        // the three outcomes.
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        RunFor(1.0);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].code, c.code);
        EXPECT_EQ(answers[0].message, c.message);
    }
    EXPECT_TRUE(log.Contains("VIVO 插屏广告onAdFailed: code:40219,msg:no ad"));
    // Of the three requests just the first got an ad, so the show call appears once.
    EXPECT_EQ(Count("UnifiedVivoInterstitialAd.showVideoAd(object Activity)"), 1);
}

TEST_F(Interstitial, TheCardClosesOnlyAfterASecondAndASecondRequestWaits) {
    StartSdk();
    phone->SetViewer(SimViewer::Manual);
    std::vector<Answer> first, second;
    vivo->showInterstitialAd(Record(first));
    // Asked while the first request is open; it has to wait and then show without being asked
    // again.
    vivo->showInterstitialAd(Record(second));
    ASSERT_TRUE(RunUntil([&] { return Screen().IsShown("Interstitial"); }));
    RunFor(0.5);
    // At 0.5 s the close button does not react yet. Another 0.6 s makes 1.1 s, past the one second
    // for which the card stays closed to taps.
    EXPECT_FALSE(Screen().Press("Interstitial", "Close"));
    RunFor(0.6);
    EXPECT_TRUE(Screen().Press("Interstitial", "Close"));
    // Both conditions are needed: the first answer alone would not show that the second card has
    // followed it.
    ASSERT_TRUE(RunUntil([&] { return !first.empty() && Screen().IsShown("Interstitial"); }));
    EXPECT_TRUE(second.empty());
    // The second card has its own second to wait, counted from when it appeared.
    RunFor(1.1);
    EXPECT_TRUE(Screen().Press("Interstitial", "Close"));
    ASSERT_TRUE(RunUntil([&] { return !second.empty(); }));
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.front().code, 0);
}

using Native = SimAdapterTest;

TEST_F(Native, ACentredCardClosedByTheViewerIsDestroyedOnce) {
    StartSdk();
    phone->SetViewer(SimViewer::Manual);
    std::vector<Answer> answers;
    vivo->showCustomAd({360.f, 640.f, 0.f}, {720.f, 426.f}, Record(answers));
    ASSERT_TRUE(RunUntil([&] { return Screen().IsShown("Native"); }));
    EXPECT_EQ(Screen().PlacementOf("Native"), SimPlacement::Centre);
    EXPECT_EQ(Count("RelativeLayout$LayoutParams.addRule"), 2);
    EXPECT_TRUE(Screen().Press("Native", "Close"));
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].code, 0);
    EXPECT_EQ(answers[0].message, "原生广告关闭");
    RunFor(0.5);
    EXPECT_EQ(Count("VivoNativeExpressView.destroy()"), 1);
    // The next native ad does not destroy the closed view again.
    std::vector<Answer> next;
    // A new request clears away the view before it. That view was already destroyed at its close,
    // so the destroy count must stay at 1 and the first callback must not be called again.
    vivo->showCustomAd({}, {}, Record(next));
    ASSERT_TRUE(RunUntil([&] { return Screen().IsShown("Native"); }));
    EXPECT_EQ(Count("VivoNativeExpressView.destroy()"), 1);
    EXPECT_EQ(answers.size(), 1u);
}

// A request that is replaced still gets its answer. The code tells how far it came: 0 if its view
// was on screen, 2 if nothing had been shown yet.
TEST_F(Native, AReplacedRequestIsAnsweredAndItsViewDestroyed) {
    struct Case {
        const char* what;
        SimLoad firstLoad;
        bool firstShown;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"its view was on screen", SimLoad::Ready(), true, 0, "原生广告被新的原生广告替换"},
        {"it was still loading", SimLoad::Ready().Held(), false, 2, "原生广告被新的原生广告请求取代"},
    };
    StartSdk();
    phone->SetViewer(SimViewer::Manual);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counts below are for one case, so the calls of the case before must go.
        sim->ClearJournal();
        phone->ScriptLoad(SimAdKind::Native, c.firstLoad);
        std::vector<Answer> first, second;
        vivo->showCustomAd({}, {}, Record(first));
        if (c.firstShown) {
            ASSERT_TRUE(RunUntil([&] { return Screen().IsShown("Native"); }));
        }
        RunFor(0.2);
        vivo->showCustomAd({}, {}, Record(second));
        // No frame runs between the second request and this check, so the replaced request has to
        // be answered within the showCustomAd call itself.
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].code, c.code);
        EXPECT_EQ(first[0].message, c.message);
        // A late view of the replaced request is destroyed, never added.
        phone->ReleaseHeld();
        // If the first view was shown, both views were added, which makes 2. If it was still
        // loading, it is released too late to be added and the second view is the only one.
        ASSERT_TRUE(RunUntil([&] { return Count("Activity.addContentView") == (c.firstShown ? 2 : 1); }));
        RunFor(0.5);
        // The single destroy belongs to the replaced view, as the second one is still open at this
        // point.
        EXPECT_EQ(Count("VivoNativeExpressView.destroy()"), 1);
        EXPECT_TRUE(second.empty());
        EXPECT_TRUE(Screen().Press("Native", "Close"));
        ASSERT_TRUE(RunUntil([&] { return !second.empty(); }));
        EXPECT_EQ(second[0].code, 0);
        EXPECT_EQ(first.size(), 1u);
    }
}

TEST_F(Native, LoadFailuresAndSilenceAnswer2) {
    struct Case {
        const char* what;
        SimLoad load;
        const char* message;
    };
    const Case cases[] = {
        {"fails", SimLoad::Fail("code:40220,msg:none"), "code:40220,msg:none"},
        {"no answer", SimLoad::Silent(), "原生广告加载超时"},
    };
    StartSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        phone->ScriptLoad(SimAdKind::Native, c.load);
        std::vector<Answer> answers;
        vivo->showCustomAd({}, {}, Record(answers));
        // The silent load ends by the adapter's own time limit, which has to be shorter than the
        // default limit of RunUntil.
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        RunFor(0.5);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].code, 2);
        EXPECT_EQ(answers[0].message, c.message);
    }
}

using ExitDialog = SimAdapterTest;

TEST_F(ExitDialog, CancelReturnsAndConfirmQuits) {
    StartSdk();
    vivo->exitGame();
    ASSERT_TRUE(RunUntil([&] { return Screen().IsShown("ExitDialog"); }));
    // The SDK call is the last journal entry, so the adapter leaves the question to the SDK's
    // dialog and does nothing further until it is answered.
    EXPECT_EQ(Journal().back(), "VivoUnionSDK.exit(object Activity, proxy VivoExitCallback)");
    EXPECT_TRUE(Screen().Press("ExitDialog", "Cancel"));
    RunFor(0.5);
    EXPECT_FALSE(Screen().IsShown("ExitDialog"));
    // Cancel must leave the game running, and the dialog must be able to open again afterwards.
    EXPECT_FALSE(engine::Application::QuitRequested());
    vivo->exitGame();
    ASSERT_TRUE(RunUntil([&] { return Screen().IsShown("ExitDialog"); }));
    // A real tap on "Quit".
    engine::Transform* quit = Screen().transform().Find("ExitDialog/Card/Confirm");
    ASSERT_TRUE(quit);
    // The tap goes through the input system at the button's centre, so this also checks that the
    // button can be hit on screen, which Press by name does not show.
    const engine::Vec2 at = quit->gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
    engine::Input::InjectPointerMove(at.x, at.y);
    engine::Input::InjectPointerDown(at.x, at.y);
    // Press and release fall into separate frames, so that the UI sees the pointer go down before
    // it comes up.
    Frame();
    engine::Input::InjectPointerUp(at.x, at.y);
    Frame();
    ASSERT_TRUE(RunUntil([] { return engine::Application::QuitRequested(); }, 1.0));
    EXPECT_TRUE(log.Contains("VIVO 退出游戏"));
}

}  // namespace
}  // namespace Brisk::test
