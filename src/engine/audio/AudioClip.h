#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

/// A sound file of the assets (WAV). Its length is read when it is loaded, with or without a
/// sound device, so play times behave the same when the game runs silently; the mixer's copy is
/// made on the first play through an open device.
class AudioClip {
public:
    /// The clip a resource path names ("sounds/click", "sounds/click.wav"), read once and shared.
    /// nullptr, logged once per path, when it is missing or not a readable WAV.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    /// Frees every mixer copy; the device calls this before it closes.
    static void ReleaseAllMixerData();

    AudioClip(std::filesystem::path file, float lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The file name without its extension ("click").
    std::string name() const { return mFile.stem().string(); }
    const std::filesystem::path& file() const { return mFile; }
    float length() const { return mLength; }

    /// The mixer's copies, made on first use; nullptr when the mixer cannot read the file.
    Mix_Chunk* Chunk();
    _Mix_Music* Music();
    void ReleaseMixerData();

private:
    std::filesystem::path mFile;
    float mLength = 0.f;
    Mix_Chunk* mChunk = nullptr;
    _Mix_Music* mMusic = nullptr;
    bool mChunkFailed = false;
    bool mMusicFailed = false;
};

}  // namespace engine
