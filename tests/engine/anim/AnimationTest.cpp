/*
 * Plays two small clips on a three-part door and checks the poses they produce. A clip is a set of
 * curves bound to child paths, and the component writes their values at the current clip time into
 * the objects. Play sets that time and applies the pose at once, frames move it on by scaled time
 * and clip speed, and Sample applies a single pose and ends playback. Alpha goes through a setter
 * supplied by the test, which records target and value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The panel rises 4 units in 2 s, so its height is twice the clip time; later checks rely on this.
// Its active flag is read from the x value and switches on at the 1 s key. The glow's keys cover
// only 0.5 to 1.5 s, and outside them the nearest key's value holds.
std::shared_ptr<AnimationClip> OpenClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "open";
    clip->length = 2.f;
    clip->curves = {
        {"Panel", AnimProperty::LocalPosition, {{0.f, {0, 0, 0}}, {2.f, {0, 4, 0}}}},
        {"Panel", AnimProperty::Active, {{0.f, {0, 0, 0}}, {1.f, {1, 0, 0}}}},
        {"Panel/Glow", AnimProperty::Alpha, {{0.5f, {0, 0, 0}}, {1.5f, {1, 0, 0}}}},
    };
    return clip;
}

// An empty path means the object that carries the component. The scale goes up to 2 at half time
// and back, so that start and end match for the loop.
std::shared_ptr<AnimationClip> SpinClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "spin";
    clip->length = 1.f;
    clip->loop = true;
    clip->curves = {{"", AnimProperty::LocalEuler, {{0.f, {0, 0, 0}}, {1.f, {0, 360, 0}}}},
                    {"", AnimProperty::LocalScale, {{0.f, {1, 1, 1}}, {0.5f, {2, 2, 2}}, {1.f, {1, 1, 1}}}}};
    return clip;
}

// A door with a sliding panel that holds a glowing part.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // The engine is created before the objects it will run.
        engine = std::make_unique<Engine>();
        door = GameObject::Create("Door");
        panel = GameObject::Create("Panel", &door->transform());
        glow = GameObject::Create("Glow", &panel->transform());
        animation = door->AddComponent<Animation>();
        // Added first, which makes "open" the default clip while no other is named.
        animation->AddClip(OpenClip());
        animation->AddClip(SpinClip());
        animation->SetAlphaSetter(
            [this](GameObject& target, float alpha) { alphas.emplace_back(&target, alpha); });
    }
    void TearDown() override { Time::Reset(); }
    float PanelHeight() const { return panel->transform().localPosition().y; }

    std::unique_ptr<Engine> engine;
    GameObject* door = nullptr;
    GameObject* panel = nullptr;
    GameObject* glow = nullptr;
    Animation* animation = nullptr;
    std::vector<std::pair<GameObject*, float>> alphas;
};

struct SampleCase {
    float time;
    float height;
    bool panelActive;
    float alpha;
};

TEST_F(AnimationTest, SampleAppliesOnePoseAndStops) {
    // At 1 s the glow is halfway between its keys, so alpha is 0.5. Times past the end are held at
    // 2 s, and a negative time also gives the end pose.
    const SampleCase cases[] = {
        {0.f, 0.f, false, 0.f}, {0.25f, 0.5f, false, 0.f}, {1.f, 2.f, true, 0.5f},
        {1.5f, 3.f, true, 1.f}, {-1.f, 4.f, true, 1.f},    {9.f, 4.f, true, 1.f},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE("time " + std::to_string(c.time));
        // Another clip is started first, so the check below shows that Sample stops it.
        animation->Play("spin");
        alphas.clear();
        ASSERT_TRUE(animation->Sample("open", c.time));
        EXPECT_FALSE(animation->IsPlaying());
        EXPECT_NEAR(PanelHeight(), c.height, 1e-5f);
        EXPECT_EQ(panel->activeSelf(), c.panelActive);
        ASSERT_EQ(alphas.size(), 1u);
        EXPECT_EQ(alphas[0].first, glow);
        EXPECT_NEAR(alphas[0].second, c.alpha, 1e-5f);
    }
    engine->RunFrames(3, 0.5f);
    EXPECT_NEAR(PanelHeight(), 4.f, 1e-5f) << "a sampled pose is frozen";
}

TEST_F(AnimationTest, LoopingClipsWrapAndOthersHoldTheirEnd) {
    animation->Play("spin");
    engine->RunFrames(5, 0.25f);  // 1.25 s into a 1 s loop
    EXPECT_TRUE(animation->IsPlaying("spin"));
    // 1.25 s wraps to 0.25 s: a quarter turn is 90 degrees, and the scale is halfway from 1 to 2.
    EXPECT_NEAR(animation->time(), 0.25f, 1e-5f);
    EXPECT_NEAR(door->transform().localEulerAngles().y, 90.f, 1e-3f);
    EXPECT_NEAR(door->transform().localScale().x, 1.5f, 1e-5f);

    animation->Play("open");
    EXPECT_NEAR(PanelHeight(), 0.f, 1e-6f) << "play applies the start pose at once";
    // 2.5 s on a 2 s clip without a loop: playback ends and the time stays at 2.
    engine->RunFrames(5, 0.5f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->time(), 2.f);
    EXPECT_NEAR(PanelHeight(), 4.f, 1e-5f);
}

struct SpeedCase {
    const char* name;
    float clipSpeed, timeScale;
    float expectedTime;  // after 2 frames of 0.25 s
};

TEST_F(AnimationTest, ClipSpeedAndTimeScaleSetThePace) {
    // Clip time moves by frame time * speed * time scale: 0.5 s * 2 * 0.5 = 0.5. A negative speed
    // starts at 2 s and has reached 1.5 after half a second.
    const SpeedCase cases[] = {
        {"normal", 1.f, 1.f, 0.5f},
        {"double speed", 2.f, 1.f, 1.f},
        {"half time scale", 2.f, 0.5f, 0.5f},
        {"paused game", 1.f, 0.f, 0.f},
        {"reversed starts at the end", -1.f, 1.f, 1.5f},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        ASSERT_TRUE(animation->SetSpeed("open", c.clipSpeed));
        animation->Play("open");
        engine->RunFrames(2, 0.25f);
        EXPECT_NEAR(animation->time(), c.expectedTime, 1e-5f);
        EXPECT_NEAR(PanelHeight(), 2.f * c.expectedTime, 1e-5f);
        EXPECT_TRUE(animation->IsPlaying());
    }
    EXPECT_FLOAT_EQ(animation->GetSpeed("open"), -1.f);
}

TEST_F(AnimationTest, RewindAndStopKeepTheClip) {
    animation->Play("open");
    engine->RunFrames(2, 0.5f);
    // Goes back to the start pose without stopping, so the next half second lifts the panel to 1.
    animation->Rewind();
    EXPECT_NEAR(PanelHeight(), 0.f, 1e-6f);
    EXPECT_TRUE(animation->IsPlaying("open"));
    engine->RunFrame(0.5f);
    animation->Stop();
    // A second of frames after the stop must leave the panel where it was.
    engine->RunFrames(2, 0.5f);
    EXPECT_NEAR(PanelHeight(), 1.f, 1e-5f);
}

TEST_F(AnimationTest, UnknownClipsAndMissingPathsFailAndLogOnce) {
    LogCapture log;
    EXPECT_FALSE(animation->Play("close"));
    EXPECT_FALSE(animation->Sample("close", 0.f));
    EXPECT_FALSE(animation->SetSpeed("close", 2.f));
    // Three calls fail but two warnings are logged.
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_TRUE(log.Contains("has no clip 'close'"));

    GameObject::Destroy(glow);
    // A frame of zero length lets the engine run once after the Destroy without moving any clip
    // on.
    engine->RunFrame(0.f);
    log.Clear();
    animation->Play("open");
    engine->RunFrames(3, 0.1f);
    // The missing path is met by the play and by the frames after it, yet is reported once.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("finds no 'Panel/Glow'"));
    // 0.3 s of play puts the panel at 0.6.
    EXPECT_GT(PanelHeight(), 0.5f) << "the other curves still play";
}

TEST_F(AnimationTest, PlayWithoutANameUsesTheDefaultClip) {
    EXPECT_EQ(animation->DefaultClipName(), "open");
    animation->defaultClip = "spin";
    ASSERT_TRUE(animation->Play());
    EXPECT_TRUE(animation->IsPlaying("spin"));
}

}  // namespace
}  // namespace engine
