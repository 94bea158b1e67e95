/*
 * Exercises the on-screen log from its two entrances, PlatformManager::openLogView and repeated
 * taps on the version label. The lines live in the manager's logList; opening the view sets logGo,
 * whose LogView shows them through a scroll list with few cells, and pressing a cell copies its
 * line into the detail text. SetUp fills a fresh manager with a thousand lines, so the tests can
 * compare cells with logList by index.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/ui/CustomScrollRectIndex.h"
#include "framework/ui/ScrollRectEx.h"
#include "platform/LogView.h"
#include "platform/PlatformManager.h"
#include "platform/Version.h"

namespace {

class LogViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        engine::RegisterUiComponentTypes();
        // The reset has to come before the lines are added, because they belong to the instance
        // that it discards.
        Brisk::PlatformManager::ResetInstance();
        for (int i = 0; i < 1000; ++i)
            Manager().logList.push_back("[12:00:00]:line " + std::to_string(i) + "\n");
    }
    void TearDown() override { Brisk::PlatformManager::ResetInstance(); }

    static Brisk::PlatformManager& Manager() { return Brisk::PlatformManager::Instance(); }
    // Null until openLogView has set logGo, so tests check it before they use it.
    static Brisk::LogView* View() {
        return Manager().logGo ? Manager().logGo->GetComponent<Brisk::LogView>() : nullptr;
    }
    static std::string TextOf(const Brisk::CustomScrollRectIndex& cell) {
        return cell.gameObject().GetComponentInChildren<engine::Text>(true)->text();
    }

    engine::Engine mEngine;
    engine::LogCapture log;
};

TEST_F(LogViewTest, TheLogListsEveryKeptLineInRecycledCells) {
    Manager().openLogView();
    ASSERT_NE(View(), nullptr);
    Brisk::ScrollRectEx& list = *View()->scroll;
    EXPECT_EQ(list.Total(), 1000);
    ASSERT_FALSE(list.mItemList.empty());
    // A thousand lines must not mean a thousand cells: the list may hold no more of them than
    // mViewLineCount.
    EXPECT_LE(static_cast<int>(list.mItemList.size()), list.mViewLineCount);
    // A cell is reused for different lines, so its text is checked against the line its own
    // Index() names and not against its place in mItemList.
    for (const Brisk::CustomScrollRectIndex* cell : list.mItemList)
        EXPECT_EQ(TextOf(*cell), Manager().logList[cell->Index()]);

    list.ScrollIndexToBegin(700, {}, true);
    Brisk::CustomScrollRectIndex* cell = list.GetItem(701);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(*cell), "[12:00:00]:line 701\n");
    cell->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(View()->detail->text(), "[12:00:00]:line 701\n");

    // The view is already open here. One frame must be enough for it to notice the longer logList,
    // with no call to tell it.
    Manager().logList.push_back("[12:00:01]:one more\n");
    mEngine.RunFrames(1, 1.f / 60.f);
    EXPECT_EQ(list.Total(), 1001);
}

TEST_F(LogViewTest, ClosingHidesTheLogAndOpeningShowsTheSameOne) {
    Manager().openLogView();
    engine::GameObject* first = Manager().logGo;
    ASSERT_NE(first, nullptr);
    engine::Transform* close = first->transform().Find("Panel/btnClose");
    ASSERT_NE(close, nullptr);
    close->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(first->activeSelf());
    Manager().openLogView();
    // The same pointer shows that closing only deactivates the object and that opening again
    // reuses it.
    EXPECT_EQ(Manager().logGo, first);
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(LogViewTest, TheVersionLabelOpensTheLogFromTheSeventhTap) {
    engine::GameObject* label = engine::GameObject::Create("Version");
    auto* text = label->AddComponent<engine::Text>();
    auto* button = label->AddComponent<engine::Button>();
    label->AddComponent<Brisk::Version>();
    mEngine.RunFrames(1, 1.f / 60.f);  // Start wires the button
    const Brisk::PlatformConfig* cfg = Brisk::PlatformConfig::Instance();
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(text->text(), "版本号:" + std::to_string(cfg->VersionCode) + ",版本名称:" + cfg->VersionName);
    // Taps 1 to 6 leave logGo null and tap 7 creates the log. Tap 8 shows it again after it was
    // hidden, so the count does not start over once the log has opened.
    for (int tap = 1; tap <= 6; ++tap)
        button->Press();
    EXPECT_EQ(Manager().logGo, nullptr);
    button->Press();
    ASSERT_NE(Manager().logGo, nullptr);
    Manager().logGo->SetActive(false);
    button->Press();
    EXPECT_TRUE(Manager().logGo->activeSelf());
}

}  // namespace
