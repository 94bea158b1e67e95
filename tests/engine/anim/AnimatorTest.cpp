/*
 * Checks the state machine that sits on top of the clip player. States carry the names of clips,
 * and entering one plays its clip. A frame looks for a usable transition from the current state,
 * and a trigger stays set until a transition uses it or a rebind clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The object climbs one unit from `height`, so starts at 0, 10 and 20 show in the position which
// clip is playing.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop, float height) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->curves = {{"", AnimProperty::LocalPosition, {{0.f, {0, height, 0}}, {length, {0, height + 1, 0}}}}};
    return clip;
}

// A message tip: it is born, idles, and closes on request.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine = std::make_unique<Engine>();
        GameObject* tip = GameObject::Create("Tip");
        animation = tip->AddComponent<Animation>();
        animation->AddClip(Clip("Idle", 1.f, true, 0.f));
        animation->AddClip(Clip("Birth", 0.5f, false, 10.f));
        animation->AddClip(Clip("Close", 0.5f, false, 20.f));
        animator = tip->AddComponent<Animator>();
        animator->defaultState = "Idle";
        // The fields are source, trigger and target. An empty source matches from another state
        // such as Idle, and an empty trigger fires when the source's clip has ended.
        animator->transitions = {
            {"", "Birth", "Birth"},
            {"Birth", "", "Idle"},
            {"Idle", "Close", "Close"},
        };
    }
    std::unique_ptr<Engine> engine;
    Animation* animation = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndWaitUntilUsable) {
    engine->RunFrame(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(animation->IsPlaying("Idle"));

    animator->SetTrigger("Birth");
    engine->RunFrame(0.1f);
    EXPECT_EQ(animator->currentState(), "Birth");
    EXPECT_TRUE(animation->IsPlaying("Birth"));

    animator->SetTrigger("Close");  // Birth has no way to Close: the trigger waits
    engine->RunFrame(0.1f);
    EXPECT_EQ(animator->currentState(), "Birth");
    EXPECT_TRUE(animator->IsTriggerSet("Close"));

    // Birth lasts 0.5 s, so these frames carry it past its end. The waiting trigger is then used
    // up by the move from Idle to Close.
    engine->RunFrames(5, 0.1f);  // Birth ends, back to Idle, then Close fires
    EXPECT_EQ(animator->currentState(), "Close");
    EXPECT_FALSE(animator->IsTriggerSet("Close"));
    EXPECT_TRUE(animation->IsPlaying("Close"));
}

TEST_F(AnimatorTest, RebindClearsTriggersAndRestartsTheDefaultState) {
    engine->RunFrame(0.1f);
    animator->SetTrigger("Close");
    engine->RunFrames(3, 0.1f);
    ASSERT_EQ(animator->currentState(), "Close");
    // Set again while in Close, which has no transition for it, so it is still waiting when the
    // rebind comes.
    animator->SetTrigger("Close");
    animator->Rebind();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Close"));
    EXPECT_FLOAT_EQ(animation->time(), 0.f);
    // Height 0 is the start of Idle, so the rebind applied the pose without waiting for a frame.
    EXPECT_FLOAT_EQ(animation->gameObject().transform().localPosition().y, 0.f);
    // A trigger that had survived would take Idle to Close in these frames.
    engine->RunFrames(3, 0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, WithoutADefaultStateItStartsInTheAnimationsDefaultClip) {
    // Changed before the first frame, which is when the starting state is entered.
    animator->defaultState.clear();
    animation->defaultClip = "Birth";
    engine->RunFrame(0.1f);
    EXPECT_EQ(animator->currentState(), "Birth");
}

}  // namespace
}  // namespace engine
