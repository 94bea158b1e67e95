/*
 * Checks an AudioSource's play state when its clip is given as just a name and a length, with no
 * file behind it. Running engine frames moves the playback clock, which follows real time and not
 * the game's time scale. The scale is global, so it is reset before and after each test.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::AudioSource;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }
    engine::Engine mEngine;
    // Initialised after mEngine, in order of declaration, so the engine exists by the time the
    // object is created.
    AudioSource* mSource = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthOnRealTime) {
    mSource->SetClip("click", 0.5f);
    mSource->Play();
    engine::Time::SetTimeScale(0.f);  // a frozen game does not stop sound
    // Four frames reach 0.4 s of the 0.5 s clip; the fifth completes it.
    mEngine.RunFrames(4, 0.1f);
    EXPECT_TRUE(mSource->isPlaying());
    mEngine.RunFrames(1, 0.1f);
    EXPECT_FALSE(mSource->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedOrDisabled) {
    mSource->SetClip("music", 0.5f);
    mSource->SetLoop(true);
    mSource->Play();
    // Twenty frames make 2 s, four times the clip's length.
    mEngine.RunFrames(20, 0.1f);
    EXPECT_TRUE(mSource->isPlaying());
    mSource->Stop();
    EXPECT_FALSE(mSource->isPlaying());
    mSource->Play();
    mSource->gameObject().SetActive(false);
    EXPECT_FALSE(mSource->isPlaying());
}

TEST_F(AudioSourceTest, NoClipNoSoundAndVolumeIsClamped) {
    mSource->Play();
    EXPECT_FALSE(mSource->isPlaying());
    mSource->SetVolume(1.5f);
    EXPECT_EQ(mSource->volume(), 1.f);
    mSource->SetVolume(-0.5f);
    EXPECT_EQ(mSource->volume(), 0.f);
}

TEST(AudioSourceRegistry, TemplatesCanNameIt) {
    engine::Engine engine;
    // The test registers nothing itself, so the name must be known already. The cast yields null
    // for an empty result as well as for a wrong type.
    auto created = engine::ComponentRegistry::Create("AudioSource");
    EXPECT_NE(dynamic_cast<AudioSource*>(created.get()), nullptr);
}

}  // namespace
