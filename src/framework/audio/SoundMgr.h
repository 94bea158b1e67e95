#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "framework/singleton/TzSceneSingleton.h"

namespace Brisk {

/// Owns the game's two audio sources: "musicBg" (looping music) and "soundGo" (effects), child
/// objects it creates when first enabled.
class SoundMgr : public TzSceneSingleton<SoundMgr> {
public:
    void OnEnable() override;

    /// Length in seconds of the music clip; 0 before there is one.
    float GetMusicLength() const;
    /// Music volume `vol` (0..1), or 0 while `close` is set.
    void SetMusicVol(float vol, bool close);
    /// Effects volume `vol` (0..1), or 0 while `close` is set.
    void SetSoundVo(float vol, bool close);

    engine::AudioSource* soundSource = nullptr;
    engine::AudioSource* bgSource = nullptr;
    std::map<std::string, float> playRecord;
    float playCD = 0.1f;
};

}  // namespace Brisk
