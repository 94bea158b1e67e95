/*
 * Tests two small components on bare objects: one that turns a field's selection into requests for
 * text entry, and one that copies a configuration value into a label. Text entry is watched
 * through an observer that SetUp installs and that records each switch in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/input/TextInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Auther.h"
#include "platform/PlatformManager.h"
#include "platform/WebGLInput.h"

namespace {

class PlatformWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        Brisk::PlatformManager::ResetInstance();
        engine::TextInput::SetObserver([this](bool on) { textInput.push_back(on); });
    }
    void TearDown() override {
        // The observer captures this test object, so it is removed before Stop and cannot be
        // called after the test is gone.
        engine::TextInput::SetObserver({});
        engine::TextInput::Stop();
        Brisk::PlatformManager::ResetInstance();
    }

    engine::Engine mEngine;
    std::vector<bool> textInput;
};

// On the desktop the platform's keyboard is the system's text entry.
TEST_F(PlatformWidgetsTest, ATextFieldAsksForTheKeyboardWhileSelected) {
    engine::GameObject* object = engine::GameObject::Create("Name");
    auto* field = object->AddComponent<engine::InputField>();
    object->AddComponent<Brisk::WebGLInput>();
    field->OnSelect();
    EXPECT_TRUE(engine::TextInput::Active());
    field->OnDeselect();
    EXPECT_FALSE(engine::TextInput::Active());
    // The exact sequence also rules out repeated requests, which checking Active() alone would
    // miss.
    EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
}

TEST_F(PlatformWidgetsTest, CreditsShowTheBuildsLinesWhereTheyHaveALabel) {
    engine::GameObject* object = engine::GameObject::Create("Credits");
    auto* holder = engine::GameObject::Create("Holder");
    auto* number = holder->AddComponent<engine::Text>();
    auto* credits = object->AddComponent<Brisk::Auther>();  // no rights-holder label
    credits->auther_number = number;
    // Awake fills in the text, so it is called by hand once the label is assigned. The other label
    // stays null, and Awake has to cope with that.
    credits->Awake();
    const Brisk::PlatformConfig* cfg = Brisk::PlatformConfig::Instance();
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(number->text(), cfg->AuthorNumber);
}

}  // namespace
