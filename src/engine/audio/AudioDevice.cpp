/*
 * Starts, stops and adjusts sounds on SDL_mixer for owners known only by their address. Effects go
 * through PlayEffect, which records the owner under the channel the mixer picked, and ChannelOf
 * finds that channel again for later calls. Music has a single owner, which is recorded even when
 * the device is silent. Open is called on demand by the play methods, while the stop and volume
 * methods act on the mixer only if it is already open.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

int MixerVolume(float volume) {
    // Adding 0.5 rounds to the nearest step: with a maximum of 128, a volume of 0.7 gives 89.6 +
    // 0.5, cut to 90.
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

// Never destroyed: sources destroyed at exit may still ask it to stop their sound.
AudioDevice& AudioDevice::Instance() {
    static auto* device = new AudioDevice;
    return *device;
}

bool AudioDevice::Open() {
    if (mTried) return mOpen;
    // Set before the attempt, so a failed or muted open is not repeated and logged for each sound.
    // Close resets it.
    mTried = true;
    if (mForceSilent) {
        Log::Info("Audio: muted, playing silently");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    // One entry per mixer channel, so a channel number is also the index of its owner.
    mChannelOwners.assign(kEffectChannels, nullptr);
    mOpen = true;
    return true;
}

void AudioDevice::Close() {
    if (mOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // The copies must be freed after playback is halted and before Mix_CloseAudio, while the
        // mixer still exists.
        AudioClip::ReleaseAllMixerData();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mOpen = mTried = false;
    mChannelOwners.clear();
    mMusicOwner = nullptr;
}

// Owners are not erased when a sound ends, so an entry counts only while its channel is still
// playing.
int AudioDevice::ChannelOf(const void* owner) const {
    for (int channel = 0; channel < static_cast<int>(mChannelOwners.size()); ++channel)
        if (mChannelOwners[channel] == owner && Mix_Playing(channel)) return channel;
    return -1;
}

bool AudioDevice::PlayEffect(const void* owner, AudioClip& clip, bool loop, float volume) {
    if (!Open()) return false;
    // Keeps a source to one channel at a time and frees its old one for the search below.
    StopEffect(owner);
    Mix_Chunk* chunk = clip.Chunk();
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(mChannelOwners.size())) return false;  // all busy
    mChannelOwners[channel] = owner;
    Mix_Volume(channel, MixerVolume(volume));
    return true;
}

void AudioDevice::StopEffect(const void* owner) {
    if (!mOpen) return;
    if (const int channel = ChannelOf(owner); channel >= 0) Mix_HaltChannel(channel);
}

void AudioDevice::SetEffectVolume(const void* owner, float volume) {
    if (!mOpen) return;
    if (const int channel = ChannelOf(owner); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void AudioDevice::PlayMusic(const void* owner, AudioClip* clip, bool loop, float volume) {
    mMusicOwner = owner;  // also when silent: the previous music source stops counting as playing
    if (!clip) {
        // Tests mOpen instead of calling Open, so a clip without sound data does not open the
        // device.
        if (mOpen) Mix_HaltMusic();
        return;
    }
    if (!Open()) return;
    if (_Mix_Music* music = clip->Music()) {
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(music, loop ? -1 : 1);
    }
}

void AudioDevice::StopMusic(const void* owner) {
    // A source that has lost the music to another must not halt the new owner's stream.
    if (!OwnsMusic(owner)) return;
    mMusicOwner = nullptr;
    if (mOpen) Mix_HaltMusic();
}

void AudioDevice::SetMusicVolume(const void* owner, float volume) {
    if (mOpen && OwnsMusic(owner)) Mix_VolumeMusic(MixerVolume(volume));
}

}  // namespace engine
