/*
 * Tests audio sources against the one shared AudioDevice in two modes. With silence forced no
 * device is opened and play state follows the clip length as frames advance; with SDL's dummy
 * driver the real mixer runs, and its own counters show what is playing. The device is a singleton
 * that outlives a test, so the fixture closes it before and after each one and lifts the forced
 * silence again. Clips are loaded from the shipped assets, so their paths and lengths are part of
 * what is checked.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <json/reader.h>

#include <cstdlib>
#include <sstream>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::AudioDevice;
using engine::AudioSource;

// A resource path, which may differ in case and may carry its extension, with the length in
// seconds the loaded clip should report.
struct ClipCase {
    const char* path;
    float seconds;
};

// The sounds tools/gen_sounds writes: all 16-bit mono 22050 Hz.
const ClipCase kShippedClips[] = {
    {"sounds/hit", 0.05f},   {"sounds/merge", 0.9f}, {"sounds/coin.wav", 0.4f},
    {"sounds/click", 0.04f}, {"Sounds/Music", 10.f},
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        AudioDevice::Instance().Close();
    }
    // The fixture's members are destroyed after this runs, so the device is closed while the
    // engine and its sources still exist. Without the reset of the silent flag, a later test would
    // find the device still muted.
    void TearDown() override {
        AudioDevice::Instance().Close();
        AudioDevice::Instance().SetForceSilent(false);
        engine::Time::Reset();
    }
    // Puts the source on a new object named after the clip. The object owns the component, so
    // tests do not delete the returned pointer.
    AudioSource* MakeSource(const char* clip) {
        auto* source = engine::GameObject::Create(clip)->AddComponent<AudioSource>();
        EXPECT_TRUE(source->LoadClip(clip));
        return source;
    }
    // Declared ahead of mEngine, so it is constructed first and destroyed last. Lines logged while
    // the engine starts up are therefore included in the counts.
    engine::LogCapture mLog;
    engine::Engine mEngine;
};

TEST_F(AudioTest, ShippedClipsLoadWithTheirLengthAndFormat) {
    for (const ClipCase& c : kShippedClips) {
        auto clip = engine::AudioClip::Load(c.path);
        ASSERT_TRUE(clip) << c.path;
        EXPECT_NEAR(clip->length(), c.seconds, 1e-3f) << c.path;
        SDL_AudioSpec format;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        // Reads the file a second time with SDL alone, because the format is checked independently
        // of AudioClip.
        ASSERT_TRUE(SDL_LoadWAV(clip->file().string().c_str(), &format, &buffer, &bytes)) << c.path;
        // The samples are not needed. The format was copied into a local struct, so it can still
        // be read after the buffer is freed.
        SDL_FreeWAV(buffer);
        EXPECT_EQ(format.freq, 22050) << c.path;
        EXPECT_EQ(format.channels, 1) << c.path;
        EXPECT_EQ(format.format, AUDIO_S16LSB) << c.path;
    }
    EXPECT_EQ(mLog.Lines().size(), 0u);
}

TEST_F(AudioTest, AMissingOrBrokenClipIsRefusedAndLoggedOnce) {
    AudioSource* source = MakeSource("sounds/coin");
    EXPECT_FALSE(source->LoadClip("sounds/nothing"));
    EXPECT_FALSE(source->LoadClip("sounds/nothing"));
    EXPECT_FALSE(source->LoadClip("Refdata/Hero"));  // a text file
    // Three loads are refused but two errors appear, since the repeated missing path is reported
    // once.
    EXPECT_EQ(mLog.Count(engine::LogType::Error), 2);
    EXPECT_EQ(source->clip(), "coin");  // the previous clip stays
    EXPECT_NEAR(source->clipLength(), 0.4f, 1e-3f);
}

TEST_F(AudioTest, WithoutADeviceSoundsKeepTheirTimingAndOneLineIsLogged) {
    AudioDevice::Instance().SetForceSilent(true);
    AudioSource* coin = MakeSource("sounds/coin");
    coin->Play();
    coin->Play();
    MakeSource("sounds/hit")->Play();
    EXPECT_FALSE(AudioDevice::Instance().IsOpen());
    // Three Play calls without a device leave a single line in the log.
    EXPECT_EQ(mLog.Lines().size(), 1u);
    // The coin clip lasts 0.4 s. After three frames of 0.1 s it has 0.1 s left; after five, 0.5 s
    // have passed and it has ended. Stopping the count at four would put the check right on the
    // boundary, where rounding could decide it.
    mEngine.RunFrames(3, 0.1f);
    EXPECT_TRUE(coin->isPlaying());
    mEngine.RunFrames(2, 0.1f);
    EXPECT_FALSE(coin->isPlaying());
}

TEST_F(AudioTest, MusicBelongsToTheSourceThatStartedItLast) {
    AudioDevice::Instance().SetForceSilent(true);
    AudioSource* first = MakeSource("sounds/music");
    AudioSource* second = MakeSource("sounds/music");
    // Both sources are marked as music and so compete for one stream; starting the second takes it
    // from the first.
    for (AudioSource* s : {first, second}) {
        s->SetMusic(true);
        s->SetLoop(true);
    }
    first->Play();
    second->Play();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    first->Stop();  // must not stop the music it no longer owns
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
    AudioDevice::Instance().SetForceSilent(true);
    AudioSource* source = MakeSource("sounds/merge");
    // The object is switched off before the flag is set, so it is the later activation that starts
    // the sound.
    source->gameObject().SetActive(false);
    source->SetPlayOnAwake(true);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, TemplatesNameAClipByResourcePathOrByNameAndLength) {
    AudioDevice::Instance().SetForceSilent(true);
    struct FieldCase {
        const char* json;
        float length;
        bool hasSound;
    };
    // The first case finds a file and takes its length of 0.4 s from there. The second gives a
    // bare name that is not a resource path, so there is no sound but the authored 0.5 s is kept
    // for timing. The third names a missing file and states no length, which leaves 0.
    const FieldCase cases[] = {
        {R"({"clip": "sounds/coin", "music": true, "playOnAwake": true})", 0.4f, true},
        {R"({"clip": "click", "clipLength": 0.5})", 0.5f, false},
        {R"({"clip": "sounds/none"})", 0.f, false},
    };
    for (const FieldCase& c : cases) {
        Json::Value fields;
        std::istringstream in(c.json);
        in >> fields;
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->LoadFields(engine::FieldReader(fields, &source->gameObject(), "AudioSource in test"));
        EXPECT_NEAR(source->clipLength(), c.length, 1e-3f) << c.json;
        EXPECT_EQ(source->audioClip() != nullptr, c.hasSound) << c.json;
        // The expected flags are read from the same JSON, with false as the default for the cases
        // that leave them out.
        EXPECT_EQ(source->music(), fields.get("music", false).asBool()) << c.json;
        EXPECT_EQ(source->playOnAwake(), fields.get("playOnAwake", false).asBool()) << c.json;
    }
}

// The dummy driver is a device that plays into nothing: the real mixer paths run without a card.
class DummyDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        // SDL picks its driver from this variable when audio is initialised, so it has to be set
        // before Open. Open in turn follows the base SetUp, which closes the device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioTest::SetUp();
        ASSERT_TRUE(AudioDevice::Instance().Open()) << SDL_GetError();
    }
    // The device is closed first and the variable removed after that, so later tests choose their
    // driver without it.
    void TearDown() override {
        AudioTest::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(DummyDeviceTest, EffectsStopOnlyTheirOwnChannel) {
    AudioSource* a = MakeSource("sounds/merge");
    AudioSource* b = MakeSource("sounds/merge");
    a->Play();
    b->Play();
    // Passing -1 asks the mixer for the number of playing channels overall, so each stop should
    // lower it by one.
    EXPECT_EQ(Mix_Playing(-1), 2);
    a->Stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    b->gameObject().SetActive(false);  // disabling stops it too
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(mLog.Lines().size(), 0u);
}

TEST_F(DummyDeviceTest, MusicStreamFollowsVolumeMuteAndOwner) {
    AudioSource* first = MakeSource("sounds/music");
    AudioSource* second = MakeSource("sounds/music");
    for (AudioSource* s : {first, second}) {
        s->SetMusic(true);
        s->SetLoop(true);
    }
    first->Play();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);  // music is not on an effect channel
    first->SetVolume(0.5f);
    // With -1 the call reports the music volume without changing it. The mixer counts up to
    // MIX_MAX_VOLUME, so 0.5 becomes half of that.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    first->SetMute(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    // The second source takes the stream over from the muted first one. Stopping the first
    // afterwards must leave the music running.
    second->Play();
    first->Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);  // the second source's own volume
    second->Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
