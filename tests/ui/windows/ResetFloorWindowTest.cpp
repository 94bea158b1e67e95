/*
 * Checks the window that offers to reset a floor for a watched video. Each test opens it and hands
 * it a factory, a floor, a level and a profit factor, from which it derives its texts and picture.
 * The reset itself is only broadcast as an event, so the button works when a listener is
 * registered and is disabled when there is none.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/UIEvents.h"
#include "platform/PlatformManager.h"
#include "ui/RefTextures.h"
#include "ui/ResetFloorWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

class ResetFloorWindowTest : public SmallWindowsTest {
protected:
    void Open(int factory, int floor, int level, double profit) {
        Brisk::WindowMgr::Instance().OpenWindow("ResetFloorWindow");
        window = ResetFloorWindow::Instance();
        ASSERT_NE(window, nullptr);
        // The data is set after opening, because the window instance is fetched from the open
        // window.
        window->SetData(factory, floor, level, profit);
        Frames(30);
    }
    ResetFloorWindow* window = nullptr;
};

TEST_F(ResetFloorWindowTest, ShowsTheStagesAndTheProfitBonus) {
    // Level 2 reads as the finished stage and 3 as the next. The factor 1.5 shows as its gain over
    // 1, so 50%.
    Open(2, 1, 2, 1.5);
    EXPECT_EQ(window->txtCurStage->text(), "Stage 2 - MAX");
    EXPECT_EQ(window->txtNextStage->text(), "Stage 3");
    EXPECT_EQ(window->txtProfit->text(), "Profit + 50%");
}

// The picture of the next stage, and none (rather than a read past the list) beyond the last.
TEST_F(ResetFloorWindowTest, ThePictureIndexNeverPassesTheEndOfThePictures) {
    Open(1, 1, 0, 1.0);
    ASSERT_EQ(window->mLevelSprites.size(), 8u);
    struct Case {
        int level;
        const engine::TextureImage* picture;
    };
    // Level n shows the picture of stage n + 1: 0 gives 1 and 6 gives 7. From 7 on, and below 0,
    // there is none.
    const Case cases[] = {{0, RefTexture("ResetFloor_Stage_1")},
                          {6, RefTexture("ResetFloor_Stage_7")},
                          {7, nullptr},
                          {40, nullptr},
                          {-2, nullptr}};
    for (const Case& c : cases) {
        window->SetData(1, 1, c.level, 1.0);
        EXPECT_EQ(window->imgIcon->sprite, c.picture) << c.level;
    }
    // Keeps the first case from passing by comparing null with null.
    EXPECT_NE(RefTexture("ResetFloor_Stage_1"), nullptr) << "the generated pictures are shipped";
}

TEST_F(ResetFloorWindowTest, WithNothingToCarryItOutTheResetAsksForNoVideo) {
    Open(1, 1, 0, 1.2);
    EXPECT_FALSE(window->btnReset->interactable());
    LogCapture log;
    // Called directly, since the disabled button would hide whether the handler refuses too.
    window->OnResetClick();
    Frames(3);
    EXPECT_EQ(log.Count("ShowRewardAD reset_floor"), 0);
    EXPECT_TRUE(IsOpen("ResetFloorWindow"));
}

struct ResetListener {
    void OnReset(const Brisk::UIEventPrestigeUpgrade& evt) {
        ++resets;
        factory = evt.mFactoryID;
        floor = evt.mFloorID;
    }
    int resets = 0, factory = 0, floor = 0;
};

TEST_F(ResetFloorWindowTest, AWatchedVideoAsksForTheResetAndCloses) {
    ResetListener listener;
    // Registered before the window opens, so the reset button is enabled.
    Brisk::EventManager::AddListener(&listener, &ResetListener::OnReset);
    Open(3, 2, 1, 1.3);
    ASSERT_TRUE(window->btnReset->interactable());
    Brisk::PlatformManager::Instance().mScriptedVideoCode = 0;
    window->btnReset->Press();
    Frames(30);
    Brisk::EventManager::RemoveListener(&listener, &ResetListener::OnReset);
    EXPECT_EQ(listener.resets, 1);
    EXPECT_EQ(listener.factory, 3);
    EXPECT_EQ(listener.floor, 2);
    EXPECT_FALSE(IsOpen("ResetFloorWindow"));
}

}  // namespace
}  // namespace Kiln::test
