/*
 * Checks that a component bound to a term hands its callback the right text whenever the language
 * or the term changes. Bind and SetTerm deliver at once, a language switch delivers through
 * OnLanguageChanged, and activation delivers what was missed while inactive. The callback writes
 * to mShown, which the tests read.
 */
#include "engine/i18n/LocalizedText.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::Localization;

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        ASSERT_TRUE(Localization::LoadTable("Key\tChinese\tEnglish\nYes\t是\tYes\nNo\t否\tNo\n"));
        mBinding->Bind("Yes", [this](const std::string& text) { mShown = text; });
    }
    void TearDown() override { Localization::Reset(); }
    engine::LogCapture mLog;
    engine::Engine mEngine;
    // Members are initialised in the order they are declared, so mObject must stay above mBinding,
    // whose initialiser adds the component to it.
    engine::GameObject* mObject = engine::GameObject::Create("Label");
    engine::LocalizedText* mBinding = mObject->AddComponent<engine::LocalizedText>();
    std::string mShown;
};

TEST_F(LocalizedTextTest, FollowsTheLanguageAndItsTerm) {
    // No switch has happened yet: this text came from Bind itself.
    EXPECT_EQ(mShown, "是");
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(mShown, "Yes");
    mBinding->SetTerm("No");
    EXPECT_EQ(mShown, "No");
    Localization::SetCurrentLanguage("Chinese");
    EXPECT_EQ(mShown, "否");
}

TEST_F(LocalizedTextTest, AnInactiveTextCatchesUpWhenShownAgain) {
    mObject->SetActive(false);
    Localization::SetCurrentLanguage("English");
    // While inactive the text stays stale; SetActive(true) alone brings it up to date.
    EXPECT_EQ(mShown, "是");
    mObject->SetActive(true);
    EXPECT_EQ(mShown, "Yes");
}

TEST_F(LocalizedTextTest, ADestroyedTextStopsListening) {
    const std::size_t listeners = Localization::OnLanguageChanged().Count();
    engine::GameObject::Destroy(mObject);
    // The listener count is read after a frame has run, so that the destroy has taken effect.
    mEngine.RunFrames(1, 0.1f);
    EXPECT_EQ(Localization::OnLanguageChanged().Count(), listeners - 1);
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(mShown, "是");
}

}  // namespace
