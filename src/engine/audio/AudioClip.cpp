/*
 * Finds WAV files, measures them and shares them through a cache that lives as long as the
 * process. Load uses only SDL, so a clip and its length exist without a mixer; Chunk and Music
 * make the mixer's copies when playback first asks for them. ReleaseAllMixerData walks the cache
 * to free those copies while leaving the clips usable, and a later play loads them again.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct ClipCache {
    // std::less<> lets find compare a string_view directly, without building a string for each
    // lookup.
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;  // null: failed once
};

// Never destroyed: clips may hold mixer data, which must not be freed after SDL shut down.
ClipCache& Cache() {
    static auto* cache = new ClipCache;
    return *cache;
}

/// Length in seconds of a WAV file, read by SDL (no audio device needed).
std::optional<float> WavLength(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &format, &buffer, &bytes)) return std::nullopt;
    SDL_FreeWAV(buffer);
    // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz are 44100
    // frames, or 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (frameBytes <= 0 || format.freq <= 0) return std::nullopt;
    return static_cast<float>(bytes / frameBytes) / static_cast<float>(format.freq);
}

std::shared_ptr<AudioClip> Read(std::string_view resourcePath) {
    const auto file = Resources::Resolve(resourcePath);
    if (!file) {
        Log::Error("Audio: no sound file " + std::string(resourcePath));
        return nullptr;
    }
    const auto length = WavLength(*file);
    if (!length) {
        Log::Error("Audio: cannot read " + file->string() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    return std::make_shared<AudioClip>(*file, *length);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto& clips = Cache().clips;
    // The key is the path as written, so "sounds/click" and "sounds/click.wav" get separate
    // entries. A stored null is returned as it is, which keeps a failure from being logged again.
    if (auto it = clips.find(resourcePath); it != clips.end()) return it->second;
    return clips.emplace(std::string(resourcePath), Read(resourcePath)).first->second;
}

void AudioClip::ReleaseAllMixerData() {
    for (auto& [path, clip] : Cache().clips)
        if (clip) clip->ReleaseMixerData();
}

AudioClip::AudioClip(std::filesystem::path file, float lengthSeconds)
    : mFile(std::move(file)), mLength(lengthSeconds) {}

AudioClip::~AudioClip() {
    ReleaseMixerData();
}

Mix_Chunk* AudioClip::Chunk() {
    // The failed flag stops a file the mixer refuses from being read and logged on each play.
    if (!mChunk && !mChunkFailed) {
        mChunk = Mix_LoadWAV(mFile.string().c_str());
        mChunkFailed = mChunk == nullptr;
        if (mChunkFailed)
            Log::Error("Audio: the mixer cannot read " + mFile.string() + " (" + Mix_GetError() + ")");
    }
    return mChunk;
}

_Mix_Music* AudioClip::Music() {
    if (!mMusic && !mMusicFailed) {
        mMusic = Mix_LoadMUS(mFile.string().c_str());
        mMusicFailed = mMusic == nullptr;
        if (mMusicFailed)
            Log::Error("Audio: the mixer cannot stream " + mFile.string() + " (" + Mix_GetError() + ")");
    }
    return mMusic;
}

void AudioClip::ReleaseMixerData() {
    if (mChunk) Mix_FreeChunk(mChunk);
    if (mMusic) Mix_FreeMusic(mMusic);
    mChunk = nullptr;
    mMusic = nullptr;
    // Clearing the flags gives a refused file a new try once the device is opened again. The null
    // pointers make a second release, such as the destructor's, do nothing.
    mChunkFailed = mMusicFailed = false;
}

}  // namespace engine
