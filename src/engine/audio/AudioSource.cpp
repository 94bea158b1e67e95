#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetClip(std::string clipName, float lengthSeconds) {
    mClip = std::move(clipName);
    mClipLength = std::max(lengthSeconds, 0.f);
    mPlaying = false;
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.f, 1.f);
}

void AudioSource::Play() {
    if (mClip.empty()) return;
    mPlaying = true;
    mStartedAt = Time::UnscaledTime();
}

bool AudioSource::isPlaying() const {
    if (!mPlaying) return false;
    return mLoop || Time::UnscaledTime() - mStartedAt < mClipLength;
}

void AudioSource::LoadFields(const FieldReader& fields) {
    SetClip(fields.String("clip"), fields.Float("clipLength"));
    mLoop = fields.Bool("loop");
    SetVolume(fields.Float("volume", 1.f));
    mMute = fields.Bool("mute");
}

}  // namespace engine
