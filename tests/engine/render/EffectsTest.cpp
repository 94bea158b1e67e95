/*
 * Checks what particle bursts and trails hold after given times, with nothing drawn. The fixture
 * resets the clock, then makes an engine and one object at (1, 2, 3), and each test adds a
 * component to it. Particles advance by Simulate and trails by Record, both with times the test
 * hands in, so ages come out as known numbers. The last two tests let engine frames do the
 * recording instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine = std::make_unique<Engine>();
        go = GameObject::Create("Fx");
        go->transform().SetPosition({1, 2, 3});
    }
    std::unique_ptr<Engine> engine;
    GameObject* go = nullptr;
};

TEST_F(EffectsTest, BurstFliesFadesAndEndsAfterItsLifetime) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->count = 12;
    ps->speed = 4.f;
    ps->lifetime = 1.f;
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {0, 0, 1, 0};
    ps->startSize = 0.4f;
    ps->endSize = 0.f;
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    ASSERT_EQ(ps->particles().size(), 12u);
    for (const auto& p : ps->particles()) {
        EXPECT_EQ(p.position, Vec3(1, 2, 3));
        // Speeds are spread from 60% to 100% of the set speed, here 2.4 to 4, with a little slack
        // for rounding.
        EXPECT_GE(glm::length(p.velocity), 0.6f * 4.f - 1e-4f);
        EXPECT_LE(glm::length(p.velocity), 4.f + 1e-4f);
    }
    // The state before the step: Simulate moves the particles, and the straight-line check below
    // needs where each one began.
    const auto start = ps->particles();
    ps->Simulate(0.5f);
    ASSERT_TRUE(ps->isPlaying());
    for (std::size_t i = 0; i < start.size(); ++i) {
        const auto& p = ps->particles()[i];
        EXPECT_LT(glm::distance(p.position, start[i].position + start[i].velocity * 0.5f), 1e-4f);
        // Half the lifetime is gone, so colour and size are halfway between start and end: red 1
        // to 0 gives 0.5, and size 0.4 to 0 gives 0.2.
        EXPECT_LT(glm::distance(ps->ColorAt(p), glm::vec4(0.5f, 0, 0.5f, 0.5f)), 1e-5f);
        EXPECT_NEAR(ps->SizeAt(p), 0.2f, 1e-5f);
    }
    // This brings the age to exactly 1, the lifetime: a particle ends on reaching it, not only
    // once past it.
    ps->Simulate(0.5f);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EffectsTest, ParticlesDrawFromTheirOwnGeneratorAndStopClears) {
    Random::InitState(42);
    // Taken from a separate generator with the same seed, so that working out the expected value
    // does not advance the shared stream.
    const float expected = Rng(42).Value();
    auto* a = go->AddComponent<ParticleSystem>();
    auto* b = GameObject::Create("Other")->AddComponent<ParticleSystem>();
    a->Seed(7);
    b->Seed(7);
    a->Play();
    b->Play();
    for (std::size_t i = 0; i < a->particles().size(); ++i)
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
    EXPECT_EQ(Random::Value(), expected);  // the game's stream was not touched
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
}

TEST_F(EffectsTest, TrailKeepsRecentPointsAndHeadFollowsTheObject) {
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.3f;
    trail->minVertexDistance = 0.5f;
    trail->Record({0, 0, 0}, 0.0);
    trail->Record({0.2f, 0, 0}, 0.1);
    trail->Record({0.4f, 0, 0}, 0.15);  // the head has not gone far from the first point: it moves
    ASSERT_EQ(trail->points().size(), 2u);
    EXPECT_EQ(trail->points().back().position, Vec3(0.4f, 0, 0));
    // The first point is 0.15 s old out of 0.3, hence one half.
    EXPECT_NEAR(trail->AgeFraction(trail->points().front(), 0.15), 0.5f, 1e-5f);
    // The head at 0.4 is still within 0.5 of the first point, so it moves to 1 and no point is
    // added.
    trail->Record({1, 0, 0}, 0.2);
    trail->Record({1.2f, 0, 0}, 0.25);  // the head at 1 was far enough: it stays, a new one starts
    ASSERT_EQ(trail->points().size(), 3u);
    EXPECT_EQ(trail->points()[1].position, Vec3(1, 0, 0));

    trail->Record({3, 0, 0}, 0.35);  // the first point is now older than `time`
    EXPECT_EQ(trail->points().front().position, Vec3(1, 0, 0));

    trail->emitting = false;
    // With emitting off, Record adds no point but still drops old ones, as the call at 2.0 shows.
    trail->Record({9, 0, 0}, 0.4);
    EXPECT_NE(trail->points().back().position, Vec3(9, 0, 0));
    trail->Record({9, 0, 0}, 2.0);
    EXPECT_TRUE(trail->points().empty());  // everything ran out

    trail->emitting = true;
    trail->Record({0, 0, 0}, 3.0);
    trail->Record({5, 0, 0}, 3.1);
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(EffectsTest, TrailFollowsTheObjectFrameByFrame) {
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 10.f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 5; ++i) {
        go->transform().SetPosition({static_cast<float>(i), 0, 0});
        engine->RunFrames(1, 0.02f);
    }
    ASSERT_EQ(trail->points().size(), 5u);
    EXPECT_EQ(trail->points().back().position, Vec3(4, 0, 0));
}

TEST_F(EffectsTest, ARunThatDrawsNothingRecordsNoTrail) {
    auto* trail = go->AddComponent<TrailRenderer>();
    // The switch is static and so shared by every trail; it has to be on again before the test
    // ends.
    TrailRenderer::SetRecording(false);
    for (int i = 0; i < 3; ++i) {
        go->transform().SetPosition({static_cast<float>(i), 0, 0});
        engine->RunFrames(1, 0.02f);
    }
    TrailRenderer::SetRecording(true);
    EXPECT_TRUE(trail->points().empty());
    engine->RunFrames(1, 0.02f);
    EXPECT_EQ(trail->points().size(), 1u) << "recording again once drawn";
}

}  // namespace
}  // namespace engine
