/*
 * Checks that the sound manager builds two child objects, each with one audio source: a looping
 * one for music and a plain one for effects. It also covers the music length and the two volume
 * setters. The manager comes from a singleton accessor.
 */
#include "framework/audio/SoundMgr.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

using Brisk::SoundMgr;

class SoundMgrTest : public ::testing::Test {
protected:
    engine::Engine mEngine;
    // Declared after mEngine so that the engine exists before the manager is first asked for.
    SoundMgr* mSound = SoundMgr::Instance();
};

TEST_F(SoundMgrTest, OwnsALoopingMusicChildAndAnEffectsChild) {
    engine::Transform& t = mSound->transform();
    ASSERT_EQ(t.childCount(), 2);
    engine::GameObject& music = t.GetChild(0)->gameObject();
    engine::GameObject& effects = t.GetChild(1)->gameObject();
    EXPECT_EQ(music.name, "musicBg");
    EXPECT_EQ(effects.name, "soundGo");
    EXPECT_EQ(music.GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(effects.GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(mSound->bgSource, music.GetComponent<engine::AudioSource>());
    EXPECT_EQ(mSound->soundSource, effects.GetComponent<engine::AudioSource>());
    EXPECT_TRUE(mSound->bgSource->loop());
    EXPECT_FALSE(mSound->soundSource->loop());
    EXPECT_FLOAT_EQ(mSound->playCD, 0.1f);
}

TEST_F(SoundMgrTest, ReEnablingAddsNoMoreChildren) {
    // Switching off and on enables the component a second time, which must reuse the children
    // already there.
    mSound->gameObject().SetActive(false);
    mSound->gameObject().SetActive(true);
    EXPECT_EQ(mSound->transform().childCount(), 2);
}

TEST_F(SoundMgrTest, MusicLengthAndVolumes) {
    // With no clip set the length is 0.
    EXPECT_EQ(mSound->GetMusicLength(), 0.f);
    mSound->bgSource->SetClip("bgm", 93.5f);
    EXPECT_FLOAT_EQ(mSound->GetMusicLength(), 93.5f);

    struct Case {
        float vol;
        bool close;
        float expected;
    };
    // close forces the volume to 0 whatever vol says; the last case shows sound returning after
    // that. Effects get half the music's value, so a setter that changed the wrong source would be
    // noticed.
    for (const Case& c : {Case{0.4f, false, 0.4f}, Case{0.4f, true, 0.f}, Case{1.f, false, 1.f}}) {
        mSound->SetMusicVol(c.vol, c.close);
        mSound->SetSoundVo(c.vol * 0.5f, c.close);
        EXPECT_FLOAT_EQ(mSound->bgSource->volume(), c.expected);
        EXPECT_FLOAT_EQ(mSound->soundSource->volume(), c.expected * 0.5f);
    }
}

}  // namespace
