/*
 * Plays the privacy dialog of a launch that has no stored agreement, with a simulated pointer, and
 * checks what agreeing, refusing and following the links leave behind. The fixture launches the
 * game, puts a recording adapter into the platform manager and runs frames until the launch waits
 * at its gate. The tests then click the dialog's buttons and read the recorded calls, the stored
 * setting, the quit request and the opened addresses. The manager owns the adapter, while the
 * fixture keeps a plain pointer that each launch has to renew.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/UrlOpener.h"
#include "engine/input/Input.h"
#include "engine/io/WebRequest.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "fixtures/GameHarness.h"
#include "platform/PrivacyPolicy.h"
#include "platform/RemoteConfig.h"
#include "ui/play/ScreenPointer.h"

namespace Kiln::test {
namespace {

/// Records every call that reaches the ad SDK; the exit dialog answers as the test scripts.
class GateAdapter : public Brisk::AdapterBase {
public:
    std::vector<std::string> calls;
    bool exitConfirms = false;

    engine::Routine init() override {
        calls.push_back("init");
        co_return;
    }
    std::string getConfigUrl() override {
        calls.push_back("getConfigUrl");
        return {};
    }
    std::string getLaunchOptions() override {
        calls.push_back("getLaunchOptions");
        return "{}";
    }
    // Not recorded, unlike the other calls here, so the links test can open the privacy page and
    // still expect an empty call list.
    std::string getPrivacyUrl() override { return "https://publisher.kiln-games.example/privacy?id=P20417"; }
    void showVideo(Brisk::AdCallback) override { calls.push_back("showVideo"); }
    void showBanner() override { calls.push_back("showBanner"); }
    void showInterstitialAd(Brisk::AdCallback) override { calls.push_back("showInterstitialAd"); }
    void showCustomAd(engine::Vec3, engine::Vec2, Brisk::AdCallback) override {
        calls.push_back("showCustomAd");
    }
    void resume() override { calls.push_back("resume"); }
    void exitGame() override {
        calls.push_back("exitGame");
        // With exitConfirms false this plays a player who cancels the exit dialog: the call is
        // recorded but no quit is requested.
        if (exitConfirms) engine::Application::Quit();
    }
};

class PrivacyDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        // The handler captures this fixture and is held outside it, so TearDown has to replace it
        // before the fixture is gone.
        engine::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        LaunchWithoutAgreement();
    }
    void TearDown() override { engine::UrlOpener::SetHandler({}); }

    // A fresh process on the same save: the launch reaches its privacy gate after one second.
    void LaunchWithoutAgreement() {
        engine::Input::Reset();
        engine::EventSystem::Instance().Reset();
        game.Launch(false);
        // The adapter goes in after Launch but before the first frame below, so it is in place
        // when the launch reaches its gate. The plain pointer is taken before the move, because
        // owned is empty afterwards.
        auto owned = std::make_unique<GateAdapter>();
        adapter = owned.get();
        Brisk::PlatformManager::Instance().adapter = std::move(owned);
        engine::UiSystem::Install(game.engine());
        Frames(90);
    }
    void Frames(int n) { game.engine().RunFrames(n, GameHarness::kDt); }
    // Looks the dialog up afresh on each call, so a closed dialog reads as null. Tests assert that
    // it is there before they use its buttons.
    static Brisk::PrivacyPolicy* Dialog() {
        engine::Canvas* canvas = Brisk::PlatformManager::Instance().canvas;
        return canvas ? canvas->gameObject().GetComponentInChildren<Brisk::PrivacyPolicy>() : nullptr;
    }
    static bool Agreed() { return Brisk::PlatformManager::Instance().IsAgreed(); }
    bool Ready() const { return game.launch()->mIsIninted(); }
    void ExpectNothingStarted() const {
        // The message is built only when the check fails, which means that calls has an entry and
        // front() is valid.
        EXPECT_TRUE(adapter->calls.empty()) << adapter->calls.front();
        EXPECT_EQ(engine::WebRequest::InFlight(), 0u);
        EXPECT_TRUE(Brisk::RemoteConfig::Instance().adConf.empty());
    }

    GameHarness game;
    GateAdapter* adapter = nullptr;
    // The pointer advances the game through this callback, one frame at a time, so that the UI
    // sees its input.
    ScreenPointer mouse{[this] { Frames(1); }};
    std::vector<std::string> opened;
};

TEST_F(PrivacyDialogTest, AgreeingStoresTheConsentAndTheStartUpGoesOn) {
    ASSERT_NE(Dialog(), nullptr);
    // Waiting longer at the open dialog must not let the launch pass its gate.
    Frames(120);
    EXPECT_FALSE(Ready());
    ExpectNothingStarted();
    ASSERT_TRUE(mouse.ClickOn(Dialog()->btnAgree));
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);
    // The default 0 makes a missing entry fail the check, so the 1 must really have been written.
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("agreeUserAgreement", 0), 1);
    game.RunUntilReady();
    EXPECT_TRUE(Ready());
}

struct RefusalCase {
    const char* name;
    bool disagree;  // else the close button
    bool exitConfirms;
    // The expected outcome, true only where the player both disagrees and confirms the exit.
    bool quits;
};

class PrivacyRefusalTest : public PrivacyDialogTest, public ::testing::WithParamInterface<RefusalCase> {};

// Whatever the refusal, nothing is stored and the launch stays at its gate; only a confirmed exit
// dialog ends the game. The next launch asks again.
TEST_P(PrivacyRefusalTest, TheGameStaysParkedUntilTheNextLaunchAsksAgain) {
    const RefusalCase& c = GetParam();
    adapter->exitConfirms = c.exitConfirms;
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_TRUE(mouse.ClickOn(c.disagree ? Dialog()->btnDisagree : Dialog()->btnClose));
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(Agreed());
    EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
    // The close button makes no adapter call at all, while disagreeing makes exactly one,
    // exitGame.
    EXPECT_EQ(adapter->calls, c.disagree ? std::vector<std::string>{"exitGame"} : std::vector<std::string>{});
    if (!c.quits) {
        Frames(300);
        EXPECT_FALSE(Ready());
    }
    // Launches again on the same save. The dialog can return only if the refusal left no agreement
    // there.
    LaunchWithoutAgreement();
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Ready());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivacyRefusalTest,
                         ::testing::Values(RefusalCase{"Close", false, false, false},
                                           RefusalCase{"DisagreeThenCancel", true, false, false},
                                           RefusalCase{"DisagreeThenConfirm", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivacyDialogTest, TheLinksShowTheAgreementAndOpenThePrivacyPage) {
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_TRUE(mouse.ClickOn(Dialog()->btnPrivacyPolicy));
    EXPECT_EQ(opened, std::vector<std::string>{"https://publisher.kiln-games.example/privacy?id=P20417"});
    ASSERT_TRUE(mouse.ClickOn(Dialog()->btnUserAgreement));
    engine::Transform* at = Brisk::PlatformManager::Instance().canvas->transform().Find(
        "UserAgreement(Clone)/Scroll View/Viewport/Content/Content");
    ASSERT_NE(at, nullptr);
    const std::string text = at->gameObject().GetComponent<engine::Text>()->text();
    const Brisk::PlatformConfig* cfg = Brisk::PlatformConfig::Instance();
    ASSERT_NE(cfg, nullptr);
    EXPECT_NE(text.find(cfg->OperatingCompanyEmail), std::string::npos);
    EXPECT_NE(text.find(cfg->OperatingCompanyAddr), std::string::npos);
    // A leftover "{Operating" would mean that a placeholder was shown to the player instead of the
    // configured company data.
    EXPECT_EQ(text.find("{Operating"), std::string::npos);
    ExpectNothingStarted();
}

}  // namespace
}  // namespace Kiln::test
