/*
 * Checks how the camera rig turns screen size, factory level and banner state into a view, using
 * the fully launched game without a display. The fixture brings each case to the same start, a
 * 1080x1920 screen with the default framing, and the cases then change the shared screen, DataMgr
 * or factory state and read the camera back. Framing is computed from a factory first and reaches
 * the camera through ApplyFraming, while pull-backs and the periodic ratio check need frames to
 * run before their effect can be read. The last case tests the smoothing function alone, with no
 * game behind it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "fixtures/GameHarness.h"
#include "world/CameraMgr.h"

namespace Kiln {
namespace {

// The whole game headless: the launch builds the camera rig in InitLogic.
class CameraMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size must be set before the launch, because the camera's init derives its ratio from
        // it: 1920 / 1080 = 1.7777778, the number the first test looks for in the log.
        engine::Screen::SetSize(1080, 1920);
        mGame.Launch();
        mGame.RunUntilReady();
        ASSERT_TRUE(mGame.launch()->mIsIninted());
        mCam = CameraMgr::Instance();
        ASSERT_NE(mCam->Camera(), nullptr);
        // The factory view framed its board at ready; these cases start from the rig's reference.
        mCam->ApplyFraming(CameraFraming{});
        mGame.RunSeconds(0.1);
    }
    // The screen size is global and outlives the fixture, so a case that ends on a tall or
    // landscape screen would otherwise pass it on to the next test.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    float Fov() const { return mCam->Camera()->fieldOfView; }
    /// Without a banner the board gets the reference framing; a banner lowers and widens it.
    void ShowBanner(bool show) { DataMgr::Instance()->mIsShowBanner = show; }
    // Writes the level into the registry's own factory, not a copy, so it stays set until the next
    // call. The camera does not follow by itself here; callers pass the result to a framing
    // function.
    FactoryInfo& Factory(int id, int level) {
        FactoryInfo* info = FactoryDataMgr::Instance()->FactoryOfID(id);
        info->mKeyLayoutLevel.SetVal(level);
        return *info;
    }

    // Constructed with the fixture, before SetUp launches the game, so lines logged during the
    // launch are caught too.
    engine::LogCapture mLog;
    test::GameHarness mGame;
    CameraMgr* mCam = nullptr;
};

TEST_F(CameraMgrTest, InitBuildsTheMainCameraBehindTheFollowPoint) {
    EXPECT_EQ(engine::Camera::main(), mCam->Camera());
    EXPECT_EQ(mCam->Camera()->gameObject().tag, "MainCamera");
    const engine::Vec3 cam = mCam->mCameraTrans()->position();
    const engine::Vec3 follow = mCam->mCameraFollow->position();
    // 50 is the distance at multiplier 1, and the other cases scale from it: 1.1 gives 55 and 2
    // gives 100.
    EXPECT_NEAR(glm::length(follow - cam), 50.f, 1e-3f);
    // The follow point lies on the view axis, so it lands on the middle of the 1080x1920 screen,
    // and z holds its distance from the camera.
    const engine::Vec3 screen = mCam->WorldToScreenPoint(follow);
    EXPECT_NEAR(screen.x, 540.f, 0.5f);
    EXPECT_NEAR(screen.y, 960.f, 0.5f);
    EXPECT_NEAR(screen.z, 50.f, 1e-3f);
    EXPECT_TRUE(mLog.Contains("CameraMgr init ratio 1.7777778 1920/1080"));
}

// The fixed-width rule widens the vertical view of taller screens only.
TEST_F(CameraMgrTest, FixedWidthFovFollowsTheScreenRatio) {
    // The tangent of the half angle grows with the ratio. For 1080x2400 the ratio 2.2222 is 1.2494
    // times the standard, so base 35 gives 2 * atan(1.2494 * tan 17.5°) = 43.0 and base 70 gives
    // about 82.4. Ratios below the standard keep the base.
    struct Case {
        int width, height;
        float baseFov, expected;
    } cases[] = {
        {1080, 1920, 35.f, 35.f},  // ratio 1.7778, just under the standard 1.778667
        {1080, 2400, 35.f, 43.0f},
        {1080, 2400, 70.f,
         2.f * glm::degrees(std::atan(2400.f / 1080.f / 1.778667f * std::tan(glm::radians(35.f))))},
        {1280, 720, 35.f, 35.f},  // landscape
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        mCam->mCameraBaseFov = c.baseFov;
        // The third case keeps the second's screen and changes only the base, so this refresh has
        // to recompute even though the ratio is the same.
        mCam->RefreshRatio(true);
        EXPECT_NEAR(Fov(), c.expected, 0.05f) << c.width << "x" << c.height << " base " << c.baseFov;
        EXPECT_EQ(mCam->mFieldOfView, Fov());
    }
    // With the rule off, the tall screen that gave 43 above keeps its base of 35.
    mCam->mIsFixedWidth = false;
    engine::Screen::SetSize(1080, 2400);
    mCam->mCameraBaseFov = 35.f;
    mCam->RefreshRatio(true);
    EXPECT_FLOAT_EQ(Fov(), 35.f);
}

TEST_F(CameraMgrTest, PeriodicRatioCheckKeepsAGameSetFovWhileTheRatioStays) {
    engine::Screen::SetSize(1080, 2400);
    mGame.RunSeconds(1.1);
    EXPECT_NEAR(Fov(), 43.0f, 0.05f) << "the 1 s check sees the new screen";
    // Sets the current view without touching the base, which is why the later ratio change gives
    // 35 and not 70. The three seconds that follow cover several periodic checks.
    mCam->ResetFov(70.f);
    mGame.RunSeconds(3.0);
    EXPECT_FLOAT_EQ(Fov(), 70.f);
    engine::Screen::SetSize(1080, 1920);
    mGame.RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Fov(), 35.f) << "a new ratio refreshes from the base";
}

// Board framing: distance and height per layout level, type F with its own curve and FOV. The
// banner of a 1920-pixel screen (117 px) lowers the target to -1 (+2 per level) and starts at x1.2.
TEST_F(CameraMgrTest, BoardFramingPerLevelAndType) {
    // Factory 1 gains 0.3 distance and 2.5 height per level above 1, so level 4 gives 1 + 3 * 0.3
    // = 1.9 and 1 + 3 * 2.5 = 8.5. Factory 6 stays flat up to level 3, then gains 0.3 and 1 per
    // level: level 8 gives 2.5 and 2.5. The banner adds 0.2 to the distance in its rows, but
    // leaves factory 6's height at -1.5.
    struct Case {
        bool banner;
        int facID, level;
        float disMul, posY, fov;
    } cases[] = {
        {false, 1, 1, 1.f, 1.f, 35.f},   {false, 1, 4, 1.9f, 8.5f, 35.f}, {false, 1, 8, 3.1f, 18.5f, 35.f},
        {false, 6, 1, 1.f, -2.5f, 70.f}, {false, 6, 3, 1.f, -2.5f, 70.f}, {false, 6, 4, 1.3f, -1.5f, 70.f},
        {false, 6, 8, 2.5f, 2.5f, 70.f}, {true, 1, 1, 1.2f, -1.f, 35.f},  {true, 1, 4, 2.1f, 5.f, 35.f},
        {true, 6, 4, 1.5f, -1.5f, 70.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "factory " << c.facID << " level " << c.level << " banner " << c.banner);
        // Has to precede BoardFraming, which takes the banner into account when it computes the
        // values.
        ShowBanner(c.banner);
        const CameraFraming f = CameraMgr::BoardFraming(Factory(c.facID, c.level));
        EXPECT_NEAR(f.disMul, c.disMul, 1e-5f);
        EXPECT_NEAR(f.posY, c.posY, 1e-5f);
        EXPECT_FLOAT_EQ(f.fov, c.fov);
        mCam->ApplyFraming(f);
        EXPECT_FLOAT_EQ(Fov(), c.fov);
        const engine::Vec3 cam = mCam->mCameraTrans()->position();
        EXPECT_NEAR(cam.y, c.posY, 1e-4f);
        // The camera sits straight behind its target on negative z, so multiplier 1.9 puts it at
        // -95.
        EXPECT_NEAR(cam.z, -50.f * c.disMul, 1e-3f);
    }
}

// The banner room and the values that depend on the screen follow the window's height, from the
// first frame and after a resize.
TEST_F(CameraMgrTest, SceneValuesFollowTheWindowHeight) {
    ShowBanner(true);
    // The last row repeats the first, to show that the values return after a resize and keep
    // nothing of the smaller window.
    struct Case {
        int width, height;
        float disMul, posY, txtScale;
    } cases[] = {
        {1080, 1920, 1.2f, -1.f, 0.12f}, {1280, 720, 1.4f, -3.f, 0.15f}, {1080, 1920, 1.2f, -1.f, 0.12f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        engine::Screen::SetSize(c.width, c.height);
        mGame.RunSeconds(1.f / 60.f);
        const FactoryInfo& info = Factory(1, 1);
        EXPECT_NEAR(info.mInitCameraDisMul(), c.disMul, 1e-5f);
        EXPECT_NEAR(info.mInitCameraTargetPosY(), c.posY, 1e-5f);
        EXPECT_NEAR(info.mInitFlyTxtScale(), c.txtScale, 1e-5f);
        // A lower window gets a taller banner: about 116.7 at height 1920 and 311.3 at 720.
        EXPECT_FLOAT_EQ(DataMgr::Instance()->mBannerHeight(), 224112.f / static_cast<float>(c.height));
    }
}

// At level 1 the reference screen shows 31.5 units of height: the board's top and bottom edges.
TEST_F(CameraMgrTest, LevelOneShowsTheReferenceHeight) {
    ShowBanner(false);
    mCam->ApplyFraming(CameraMgr::BoardFraming(Factory(1, 1)));
    // Half the visible height at distance 50 with a 35 degree view is about 15.77. Around the
    // target height of 1 the edges lie near 16.77 and -14.77, and screen y grows upwards from 0 at
    // the lower one.
    const float half = 50.f * std::tan(glm::radians(17.5f));
    EXPECT_NEAR(half * 2.f, 31.5f, 0.05f);
    EXPECT_NEAR(mCam->WorldToScreenPoint({0.f, 1.f + half, 0.f}).y, 1920.f, 0.5f);
    EXPECT_NEAR(mCam->WorldToScreenPoint({0.f, 1.f - half, 0.f}).y, 0.f, 0.5f);
    const engine::Vec3 back = mCam->ScreenToWorldPoint(540.f, 1920.f);
    EXPECT_NEAR(back.y, 1.f + half, 1e-3f);
}

// Each factory type shows its own picture behind the board; a missing one leaves the gradient.
TEST_F(CameraMgrTest, EachFactoryTypeShowsItsOwnBackgroundPicture) {
    // Looks the image up again on each call, since entering another factory swaps it.
    auto picture = [this] {
        return mCam->Camera()->gameObject().GetComponent<engine::CameraBackground>()->image;
    };
    const engine::TextureImage* first = picture();
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width * first->height, 0);
    FactoryDataMgr::Instance()->DebugUnlockAndEnter(2);
    const engine::TextureImage* second = picture();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->rgba, first->rgba);
    FactoryDataMgr::Instance()->NextFactor(false);
    // Comparing pointers, not pixels, shows that returning to the first factory reuses the same
    // image object.
    EXPECT_EQ(picture(), first) << "decoded once";

    // A new capture, so the count below covers only warnings logged from here on.
    engine::LogCapture log;
    mCam->SetBackGround("BG_Nowhere");
    EXPECT_EQ(picture(), nullptr);
    mCam->SetBackGround("BG_Nowhere");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << "reported once";
    EXPECT_TRUE(log.Contains("no picture"));
}

TEST_F(CameraMgrTest, DeputyFramingUsesTheAreaValues) {
    // Only the returned values are checked; the camera is not asked to take them.
    FactoryInfo& info = Factory(1, 3);
    const CameraFraming f = CameraMgr::DeputyFraming(info);
    EXPECT_FLOAT_EQ(f.disMul, 2.6f);
    EXPECT_FLOAT_EQ(f.posY, -1.4f);
    EXPECT_FLOAT_EQ(f.txtScale, 0.26f);
    EXPECT_FLOAT_EQ(f.fov, 35.f);
}

TEST_F(CameraMgrTest, PullBackMovesDistanceThenHeight) {
    // The move runs in two stages over several frames. After 0.1 s the distance is between 1 and 2
    // while the height is still the starting 1, and 0.5 s later both have arrived.
    mCam->SetCameraDisMul(2.f, 11.f);
    mGame.RunSeconds(0.1);
    EXPECT_GT(mCam->mCameraDisMul, 1.f);
    EXPECT_LT(mCam->mCameraDisMul, 2.f);
    EXPECT_FLOAT_EQ(mCam->mCameraFollow->position().y, 1.f) << "height waits for the distance";
    mGame.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(mCam->mCameraDisMul, 2.f);
    EXPECT_FLOAT_EQ(mCam->mCameraFollow->position().y, 11.f);
    EXPECT_NEAR(mCam->mCameraDis, 100.f, 1e-3f);
    EXPECT_FALSE(mCam->IsFarAwayRunning());
}

TEST_F(CameraMgrTest, SecondPullBackStartsWhereTheFirstStopped) {
    mCam->SetCameraDisMul(3.f, 1.f);
    mGame.RunSeconds(0.1);
    const float reached = mCam->mCameraDisMul;
    mCam->SetCameraDisMul(1.f, 1.f);
    mGame.RunSeconds(1.f / 60.f);
    EXPECT_LT(mCam->mCameraDisMul, reached);
    // Allows at most a fifth of the way back in one frame: had the first move reached 2, the value
    // must now lie between 1.8 and 2. Restarting from the original 1 would fail this.
    EXPECT_GT(mCam->mCameraDisMul, 1.f + (reached - 1.f) * 0.8f) << "no jump back to the first start";
    // Stops the move halfway; the half second after it would be enough to finish a move still
    // running.
    mCam->StopCameraFarAway();
    const float stopped = mCam->mCameraDisMul;
    mGame.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(mCam->mCameraDisMul, stopped);
}

TEST_F(CameraMgrTest, ScaleScenePullsTheCameraBack) {
    DataMgr::Instance()->mEnableScaleScene = false;  // else the tap speed sets it every frame
    mCam->ScaleScene(1.1f);
    mGame.RunSeconds(1.f / 60.f);
    // The scale multiplies the distance, 50 * 1.1 = 55, and is read after one frame has run.
    EXPECT_NEAR(glm::length(mCam->mCameraFollow->position() - mCam->mCameraTrans()->position()), 55.f, 1e-3f);
}

TEST_F(CameraMgrTest, LookCameraTurnsAnObjectToTheView) {
    // The rig is tilted first, because a new object would already match an unturned camera and the
    // test would prove nothing.
    mCam->SetCameraTargetEuler({10.f, 30.f, 0.f});
    engine::Transform& label = engine::GameObject::Create("Label")->transform();
    mCam->LookCamera(label);
    EXPECT_NEAR(glm::dot(label.forward(), mCam->mCameraTrans()->forward()), 1.f, 1e-5f);
    // Forward alone would leave roll open; with up matching as well, the whole rotation is fixed.
    EXPECT_NEAR(glm::dot(label.up(), mCam->mCameraTrans()->up()), 1.f, 1e-5f);
}

TEST(CameraSmoothDamp, ApproachesWithoutOvershoot) {
    // Carries the speed from one step to the next, so the same variable has to be passed to each
    // call of one motion.
    float velocity = 0.f;
    float x = 0.f;
    float previous = x;
    for (int i = 0; i < 60; ++i) {
        x = CameraMgr::SmoothDamp(x, 10.f, velocity, 0.1f, 1.f / 60.f);
        // Each step may only move towards 10 and never past it; the first step that breaks this
        // ends the test.
        ASSERT_GE(x, previous);
        ASSERT_LE(x, 10.f);
        previous = x;
    }
    EXPECT_NEAR(x, 10.f, 0.01f) << "settled after a second at smoothing time 0.1 s";
}

}  // namespace
}  // namespace Kiln
