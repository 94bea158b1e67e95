// The ad test panel inside a running game: its buttons reach the platform manager, and asking
// for the privacy terms again never starts the ad SDK a second time.
#include <gtest/gtest.h>

#include "debug/MetaAdPluginDemo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "fixtures/GameHarness.h"
#include "fixtures/ScriptedAdapter.h"

namespace Kiln::test {
namespace {

TEST(AdTestPanel, ShowPrivacyAsksAgainWithoutStartingTheSdkTwice) {
    GameHarness game;
    game.Launch();
    auto adapter = std::make_unique<ScriptedAdapter>();
    ScriptedAdapter* ad = adapter.get();
    Brisk::PlatformManager::Instance().SetAdapter(std::move(adapter));
    game.RunUntilReady();
    game.RunSeconds(1.0);
    ASSERT_TRUE(Brisk::PlatformManager::Instance().running);
    ASSERT_EQ(ad->Count("init"), 1);

    Brisk::MetaAdPluginDemo* panel = Brisk::MetaAdPluginDemo::Open();
    ASSERT_NE(panel, nullptr);
    game.RunSeconds(0.1);
    auto press = [panel](const char* path) {
        engine::Transform* child = panel->transform().Find(path);
        ASSERT_NE(child, nullptr) << path;
        child->gameObject().GetComponent<engine::Button>()->Press();
    };
    press("Layout/ClickAd");
    EXPECT_EQ(Brisk::PlatformManager::Instance().clickTimes, 1);
    press("Layout/ShowPrivacy");
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("agreeUserAgreement", 0), 0);
    engine::SettingsStore::Instance().SetInt("agreeUserAgreement", 1);  // the player agrees again
    game.RunSeconds(2.0);
    EXPECT_EQ(ad->Count("init"), 1);
}

}  // namespace
}  // namespace Kiln::test
