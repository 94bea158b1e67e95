#pragma once

#include <vector>

namespace engine {

class AudioClip;

/// The sound device, opened once through SDL2_mixer on the first sound that has data. When it
/// cannot open (no sound card, as in CI) or is muted from the start, the game plays silently:
/// one line is logged and every source still keeps its play state on the clock. Effects share a
/// few mixer channels; music is one stream, so starting music on one source takes it from another.
/// Each channel and the music stream remember which source (an opaque owner) started them, so a
/// source only ever stops or changes its own sound. Main thread only.
class AudioDevice {
public:
    static constexpr int kEffectChannels = 16;

    static AudioDevice& Instance();

    /// For `--mute` and headless runs: never open a device. Call before the first sound.
    void SetForceSilent(bool silent) { mForceSilent = silent; }
    /// Opens the device unless that was tried already; true when it is open.
    bool Open();
    /// Stops every sound and closes the device; the next Open tries again (tests, shutdown).
    void Close();
    bool IsOpen() const { return mOpen; }

    /// Plays a clip on a free effect channel; false when silent or no channel is free.
    bool PlayEffect(const void* owner, AudioClip& clip, bool loop, float volume);
    void StopEffect(const void* owner);
    void SetEffectVolume(const void* owner, float volume);

    /// Makes `owner` the music source and starts the clip (null: a source without sound data) as
    /// the looping or once-through music; the previous music stops.
    void PlayMusic(const void* owner, AudioClip* clip, bool loop, float volume);
    void StopMusic(const void* owner);
    void SetMusicVolume(const void* owner, float volume);
    /// Whether `owner` started the music that plays now (on the clock when silent).
    bool OwnsMusic(const void* owner) const { return owner && owner == mMusicOwner; }

private:
    AudioDevice() = default;
    int ChannelOf(const void* owner) const;

    bool mForceSilent = false;
    bool mTried = false;
    bool mOpen = false;
    std::vector<const void*> mChannelOwners;
    const void* mMusicOwner = nullptr;
};

}  // namespace engine
