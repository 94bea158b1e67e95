/*
 * Checks poses the world must keep or give back: camera, light and merge point after a turn, the
 * path start on screen, the parent of merging balls and the clip of a check point. The fixture
 * launches a whole game and slips in a light before the first frame, so the launch records that
 * light's rotation as the one ResetRotation later restores. The check point test needs no game and
 * builds its object from a small template.
 */
#include "WorldFixture.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "world/CameraMgr.h"
#include "world/CheckPoint.h"
#include "world/WorldComponents.h"

namespace Kiln::test {
namespace {

// Compares plain components, also for Euler angles, so 0 and 360 degrees count as different.
bool Near(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(a - b) < 1e-3f;
}

// A light handed to the launch before its first frame, as a scene would author it.
class FactoryPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Launch();
        mLight = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        mLight->transform().SetEulerAngles(kLightStart);
        // Must come before RunUntilReady: the light's rotation is recorded during pre-init, and a
        // light set later would be missed.
        game.launch()->mMainLight = mLight;
        game.RunUntilReady();
        game.engine().RunFrames(3, GameHarness::kDt);
        mView = game.launch()->gameObject().GetComponent<GameViewMgr>()->mCurFacView;
        ASSERT_NE(mView, nullptr);
    }

    static constexpr engine::Vec3 kLightStart{50.f, 30.f, 0.f};
    GameHarness game;
    engine::Light* mLight = nullptr;
    Factory* mView = nullptr;
};

TEST_F(FactoryPoseTest, ResetRotationRestoresCameraLightAndMergePoints) {
    EXPECT_TRUE(Near(game.launch()->mInitMainLightRotation, kLightStart)) << "recorded at pre-init";
    CameraMgr* rig = CameraMgr::Instance();
    const engine::Vec3 cameraBorn = rig->CameraBornEuler;
    rig->RotateCamera(40.f);
    mLight->transform().SetEulerAngles({10.f, 80.f, 0.f});
    ASSERT_NE(mView->mMergeBallPos, nullptr);
    mView->mMergeBallPos->SetLocalEulerAngles({0.f, 25.f, 0.f});

    // All three poses have been disturbed by now. Camera and light return to recorded angles, the
    // merge point to zero local rotation.
    mView->ResetRotation();
    EXPECT_TRUE(Near(rig->Camera()->transform().eulerAngles(), cameraBorn));
    EXPECT_TRUE(Near(mLight->transform().eulerAngles(), kLightStart));
    EXPECT_TRUE(Near(mView->mMergeBallPos->localEulerAngles(), engine::Vec3(0.f)));
}

TEST_F(FactoryPoseTest, PathStartIsOnScreenAndFollowsTheFactorysTurn) {
    const engine::Vec3 start = mView->ScreenPosOfSplineStart();
    EXPECT_GT(start.x, 0.f);
    EXPECT_LT(start.x, static_cast<float>(engine::Screen::width()));
    EXPECT_GT(start.y, 0.f);
    EXPECT_LT(start.y, static_cast<float>(engine::Screen::height()));
    EXPECT_GT(start.z, 0.f) << "in front of the camera";
    mView->RotateFactory(30.f);
    EXPECT_GT(std::abs(mView->ScreenPosOfSplineStart().x - start.x), 1.f);
}

TEST_F(WorldTest, MergingBallsWaitUnderTheCamerasMergeAnchor) {
    Info()->mKeyLayoutLevel.SetVal(2);
    Summon(2);
    // One ball is there from the start, so Summon(2) makes the three expected below.
    std::vector<Hero*> merging;
    for (const auto& [id, view] : View()->mHeros)
        merging.push_back(view);
    ASSERT_EQ(merging.size(), 3u);
    Info()->OnSuccessMergeHero();
    engine::Transform* anchor = CameraMgr::Instance()->mMergePos;
    ASSERT_NE(anchor, nullptr);
    for (Hero* view : merging)
        EXPECT_EQ(view->transform().parent(), anchor);
}

TEST(CheckPointTest, PlayTriggerPlaysTheClipAtTheGivenPace) {
    engine::Engine engine;
    // Registers the component types that the template names, so it comes before the template is
    // used.
    RegisterWorldComponents();
    std::string error;
    const auto source = engine::ParseTemplate(R"({
      "name": "CheckPoint",
      "components": [
        { "type": "CheckPoint", "mAnim": "@Flag", "mGenVfx": "@Vfx" }
      ],
      "children": [
        { "name": "Flag", "components": [ { "type": "Animation", "clip0": "Wave", "clip0.length": 4,
          "clip0.curve0.path": "", "clip0.curve0.property": "LocalPosition",
          "clip0.curve0.key0": [0, 0, 0], "clip0.curve0.key1": [4, 0, 0] } ] },
        { "name": "Vfx" }
      ]
    })",
                                              "CheckPoint", error);
    ASSERT_TRUE(source) << error;
    auto* point = engine::Instantiate(&*source)->GetComponent<CheckPoint>();
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->mAnim, nullptr);
    EXPECT_NE(point->mGenVfx, nullptr);
    // Ten frames of 0.1 s are one second, so clip time equals the pace, and the curve runs from 0
    // to 4 over 4 s, so x equals clip time. The drop from 2.5 to 0.5 also shows that each trigger
    // starts from zero: running on would give 3.
    const float speeds[] = {1.f, 2.5f, 0.5f};
    for (const float speed : speeds) {
        point->PlayTrigger(speed);
        engine.RunFrames(10, 0.1f);
        EXPECT_TRUE(point->mAnim->IsPlaying());
        EXPECT_NEAR(point->mAnim->time(), speed, 1e-3f) << speed;
        EXPECT_NEAR(point->mAnim->transform().localPosition().x, speed, 1e-3f) << speed;
    }
    CheckPoint bare;
    bare.PlayTrigger(2.f);  // a check point without a clip does nothing
}

}  // namespace
}  // namespace Kiln::test
