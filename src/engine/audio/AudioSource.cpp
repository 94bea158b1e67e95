/*
 * Keeps the play state of one clip and passes its sound to the shared AudioDevice. Play notes the
 * start time and hands the clip over as music or as an effect; isPlaying then works from the clock
 * and the music owner, not from the mixer. Changing the clip stops playback first, and volume or
 * mute changes reach the device only while the source is marked as playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::string clipName, float lengthSeconds) {
    Stop();
    mAudioClip.reset();
    mClip = std::move(clipName);
    mClipLength = std::max(lengthSeconds, 0.f);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Stops before the old clip is let go, because dropping its last reference frees the mixer
    // data being played.
    Stop();
    mClip = clip ? clip->name() : std::string{};
    mClipLength = clip ? clip->length() : 0.f;
    mAudioClip = std::move(clip);
}

bool AudioSource::LoadClip(std::string_view resourcePath) {
    auto clip = AudioClip::Load(resourcePath);
    if (!clip) return false;
    SetClip(std::move(clip));
    return true;
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mMute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (!mPlaying) return;
    AudioDevice& device = AudioDevice::Instance();
    if (mPlayingAsMusic)
        device.SetMusicVolume(this, EffectiveVolume());
    else
        device.SetEffectVolume(this, EffectiveVolume());
}

void AudioSource::Play() {
    if (mClip.empty()) return;
    Stop();
    mPlaying = true;
    // Remembers which route this play took, so that Stop and ApplyVolume still address the right
    // one if SetMusic is called meanwhile.
    mPlayingAsMusic = mMusic;
    mStartedAt = Time::UnscaledTime();
    AudioDevice& device = AudioDevice::Instance();
    if (mMusic) {
        // Called even with a null clip, so that a source with timing only still takes the music
        // from its previous owner.
        device.PlayMusic(this, mAudioClip.get(), mLoop, EffectiveVolume());
    } else if (mAudioClip) {
        // The result is ignored on purpose of the clock: with no free channel the source still
        // counts as playing for the clip's length.
        device.PlayEffect(this, *mAudioClip, mLoop, EffectiveVolume());
    }
}

void AudioSource::Stop() {
    if (!mPlaying) return;
    mPlaying = false;
    AudioDevice& device = AudioDevice::Instance();
    if (mPlayingAsMusic)
        device.StopMusic(this);
    else
        device.StopEffect(this);
}

bool AudioSource::isPlaying() const {
    if (!mPlaying) return false;
    if (mPlayingAsMusic && !AudioDevice::Instance().OwnsMusic(this)) return false;
    // A 1.5 second clip started at 10.0 plays until just before 11.5. mPlaying stays true after
    // that, until Stop clears it.
    return mLoop || Time::UnscaledTime() - mStartedAt < mClipLength;
}

void AudioSource::LoadFields(const FieldReader& fields) {
    const std::string clip = fields.String("clip");
    // With "clipLength" present the name is taken as it is and no file is looked up. A path that
    // fails to load also ends here, keeping its name but no sound.
    if (fields.Has("clipLength") || clip.empty() || !LoadClip(clip))
        SetClip(clip, fields.Float("clipLength"));
    mLoop = fields.Bool("loop");
    SetVolume(fields.Float("volume", 1.f));
    mMute = fields.Bool("mute");
    mMusic = fields.Bool("music");
    mPlayOnAwake = fields.Bool("playOnAwake");
}

void AudioSource::OnEnable() {
    if (mPlayOnAwake) Play();
}

}  // namespace engine
