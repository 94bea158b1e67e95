#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

/// Plays one clip, either as an effect (on a mixer channel) or as the music (the one stream a
/// game has). Play state, looping, volume and mute are kept on the clock, the same with or without
/// a sound device (AudioDevice), so game code and tests do not depend on audio. Time is real
/// (unscaled) time, as sound keeps playing when the game is frozen.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    /// Names a clip without sound data and its length in seconds (for sources that only need the
    /// timing); stops what was playing.
    void SetClip(std::string clipName, float lengthSeconds);
    /// A clip with sound; nullptr clears it. Stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// Loads the clip a resource path names ("sounds/coin"); false, logged, when there is none
    /// (the current clip then stays).
    bool LoadClip(std::string_view resourcePath);
    const std::string& clip() const { return mClip; }
    const std::shared_ptr<AudioClip>& audioClip() const { return mAudioClip; }
    /// Length of the current clip in seconds; 0 without a clip.
    float clipLength() const { return mClipLength; }

    bool loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    /// 0..1; values outside are clamped.
    float volume() const { return mVolume; }
    void SetVolume(float volume);
    bool mute() const { return mMute; }
    void SetMute(bool mute);
    /// A music source plays on the music stream, taking it from any other music source.
    bool music() const { return mMusic; }
    void SetMusic(bool music) { mMusic = music; }
    /// Starts the clip each time the source becomes enabled.
    bool playOnAwake() const { return mPlayOnAwake; }
    void SetPlayOnAwake(bool play) { mPlayOnAwake = play; }

    /// Starts the clip from its beginning (nothing happens without a clip).
    void Play();
    void Stop();
    /// True from Play until the clip has run its length (for ever when looping), Stop, or another
    /// music source took the music.
    bool isPlaying() const;

    /// Fields: "clip" (a resource path, or with "clipLength" a bare name), "loop", "volume",
    /// "mute", "music", "playOnAwake".
    void LoadFields(const FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    float EffectiveVolume() const { return mMute ? 0.f : mVolume; }
    void ApplyVolume();

    std::string mClip;
    std::shared_ptr<AudioClip> mAudioClip;
    float mClipLength = 0.f;
    bool mLoop = false;
    float mVolume = 1.f;
    bool mMute = false;
    bool mMusic = false;
    bool mPlayOnAwake = false;
    bool mPlaying = false;
    bool mPlayingAsMusic = false;
    double mStartedAt = 0.0;
};

}  // namespace engine
