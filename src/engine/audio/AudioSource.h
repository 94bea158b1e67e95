#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip. This is the null backend: no device is opened, but play state, looping,
/// volume and mute behave as they will with sound, so game code and tests do not depend on audio.
/// Time is real (unscaled) time, as sound keeps playing when the game is frozen.
class AudioSource : public Component {
public:
    /// Names the clip and its length in seconds; stops what was playing.
    void SetClip(std::string clipName, float lengthSeconds);
    const std::string& clip() const { return mClip; }
    /// Length of the current clip in seconds; 0 without a clip.
    float clipLength() const { return mClipLength; }

    bool loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    /// 0..1; values outside are clamped.
    float volume() const { return mVolume; }
    void SetVolume(float volume);
    bool mute() const { return mMute; }
    void SetMute(bool mute) { mMute = mute; }

    /// Starts the clip from its beginning (nothing happens without a clip).
    void Play();
    void Stop() { mPlaying = false; }
    /// True from Play until the clip has run its length (for ever when looping) or Stop.
    bool isPlaying() const;

    void LoadFields(const FieldReader& fields) override;
    void OnDisable() override { Stop(); }

private:
    std::string mClip;
    float mClipLength = 0.f;
    bool mLoop = false;
    float mVolume = 1.f;
    bool mMute = false;
    bool mPlaying = false;
    double mStartedAt = 0.0;
};

}  // namespace engine
