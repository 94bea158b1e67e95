/*
 * Tests the settings window through its switches, following one press all the way: the value in
 * the game data flips, the stored key changes, an event names that key, and the on and off
 * pictures swap in response to the event. Further tests relaunch the game to see that a setting
 * was kept, check that a closed window stops reacting, and open the window from a template that
 * lacks the vibration parts.
 */
#include <json/json.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "framework/messages/EventManager.h"
#include "ui/SettingsWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// Describes one switch by pointers to members, so the same test body runs for sound and vibration.
// A new switch needs a row in the table below.
struct SwitchCase {
    const char* name;
    const char* key;  // what the switch stores
    engine::Button* SettingsWindow::*button;
    engine::Image* SettingsWindow::*on;
    engine::Image* SettingsWindow::*off;
    bool (DataMgr::*value)() const;
};

const SwitchCase kSwitches[] = {
    {"Sound", "Global_Sound", &SettingsWindow::mBtnSound, &SettingsWindow::mImgSoundOn,
     &SettingsWindow::mImgSoundOff, &DataMgr::mSound},
    {"Vibration", "Global_Vibration", &SettingsWindow::mBtnVibration, &SettingsWindow::mImgVibrationOn,
     &SettingsWindow::mImgVibrationOff, &DataMgr::mVibration},
};

class SettingsWindowTest : public SmallWindowsTest {};

TEST_F(SettingsWindowTest, EachSwitchFlipsItsPicturesStoresAndBroadcasts) {
    SettingsWindow::OpenWindow();
    SettingsWindow* window = SettingsWindow::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(IsOpen("SettingsWindow"));
    std::vector<std::string> changes;
    auto listener = Brisk::EventManager::AddListener<Brisk::LGEventSettingChange>(
        [&changes](const Brisk::LGEventSettingChange& e) { changes.push_back(e.mSettingType); });
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.name);
        engine::Button* button = window->*c.button;
        ASSERT_NE(button, nullptr);
        const bool before = (DataMgr::Instance()->*c.value)();
        EXPECT_EQ(Shown(window->*c.on), before);
        EXPECT_EQ(Shown(window->*c.off), !before);
        // Two presses, there and back, so both directions are covered and the setting ends as it
        // began.
        for (bool expected : {!before, before}) {
            changes.clear();
            button->Press();
            EXPECT_EQ((DataMgr::Instance()->*c.value)(), expected);
            // The default of -1 tells a key that was never written from one stored as 0.
            EXPECT_EQ(engine::SettingsStore::Instance().GetInt(c.key, -1), expected ? 1 : 0);
            // Exactly one event for a press, carrying the storage key as its type.
            EXPECT_EQ(changes, std::vector<std::string>{c.key});
            // At once, through the setting-change event: no frame passes.
            EXPECT_EQ(Shown(window->*c.on), expected);
            EXPECT_EQ(Shown(window->*c.off), !expected);
        }
    }
    // The listener refers to the local list, so it goes before the list does.
    Brisk::EventManager::RemoveListener(listener);
}

TEST_F(SettingsWindowTest, ASwitchedOffSoundLastsIntoTheNextRun) {
    SettingsWindow::OpenWindow();
    SettingsWindow::Instance()->mBtnSound->Press();
    ASSERT_FALSE(DataMgr::Instance()->mSound());
    // The same harness starts again, so the value must come back from what the press stored.
    LaunchWithShippedTerms(mGame);
    mGame.RunUntilReady();
    EXPECT_FALSE(DataMgr::Instance()->mSound());
    SettingsWindow::OpenWindow();
    // Fetched anew, since the earlier window belonged to the run before.
    SettingsWindow* window = SettingsWindow::Instance();
    EXPECT_FALSE(Shown(window->mImgSoundOn));
    EXPECT_TRUE(Shown(window->mImgSoundOff));
}

TEST_F(SettingsWindowTest, MusicIsHiddenAndCloseClosesAndStopsListening) {
    SettingsWindow::OpenWindow();
    SettingsWindow* window = SettingsWindow::Instance();
    ASSERT_NE(window->mBtnMusic, nullptr);
    EXPECT_FALSE(Shown(window->mBtnMusic));
    window->mBtnClose->Press();
    Frames(30);  // the close animation
    EXPECT_FALSE(IsOpen("SettingsWindow"));
    EXPECT_FALSE(window->gameObject().activeSelf());
    // Closed: a toggle from elsewhere no longer reaches the window's pictures.
    const bool shownOn = Shown(window->mImgSoundOn);
    DataMgr::Instance()->ToggleSound();
    EXPECT_EQ(Shown(window->mImgSoundOn), shownOn);
}

// The shipped template without its vibration row and fields.
const engine::Template* TemplateWithoutVibration() {
    std::optional<std::string> text = engine::Resources::LoadText("templates/UI/Win_SettingsWindow");
    if (!text) return nullptr;
    Json::Value root;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text->data(), text->data() + text->size(), &root, &errors)) return nullptr;
    for (Json::Value& component : root["components"]) {
        if (component["type"].asString() != "SettingsWindow") continue;
        for (const char* field : {"mBtnVibration", "mImgVibrationOn", "mImgVibrationOff"})
            component.removeMember(field);
    }
    // A reference into the document, so assigning the kept rows back changes the tree that is
    // written out below. The rows sit under the root's first child.
    Json::Value& rows = root["children"][0]["children"];
    // Made an array from the start, so it is still an array if no row is kept.
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& row : rows)
        if (row["name"].asString() != "RowVibration") kept.append(row);
    rows = kept;
    std::string error;
    // Static because the caller registers a pointer to it, which must outlive this function.
    // Another call replaces the content behind that pointer.
    static std::optional<engine::Template> parsed;
    parsed = engine::ParseTemplate(Json::writeString(Json::StreamWriterBuilder(), root), "Win_SettingsWindow",
                                   error);
    return parsed ? &*parsed : nullptr;
}

TEST_F(SettingsWindowTest, ATemplateWithoutVibrationStillOpensAndRefreshes) {
    const engine::Template* reduced = TemplateWithoutVibration();
    ASSERT_NE(reduced, nullptr);
    // Has to come before the window is opened, so that it is built from the reduced template.
    Brisk::WindowMgr::Instance().RegTemplate("SettingsWindow", reduced);
    SettingsWindow::OpenWindow();
    SettingsWindow* window = SettingsWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsOpen("SettingsWindow"));
    EXPECT_EQ(window->mBtnVibration, nullptr);
    // The toggle sends the change event to the open window, whose vibration pictures are null
    // here. The sound switch below must still work afterwards.
    DataMgr::Instance()->ToggleVibration();  // a refresh with nothing to show
    window->mBtnSound->Press();
    EXPECT_FALSE(Shown(window->mImgSoundOn));
    EXPECT_TRUE(Shown(window->mImgSoundOff));
}

}  // namespace
}  // namespace Kiln::test
