/*
 * Creates a music source and an effects source as child objects and sets their volumes; before
 * OnEnable has run, the volume calls do nothing.
 */
#include "framework/audio/SoundMgr.h"

#include "framework/util/UtilScene.h"

namespace Brisk {

void SoundMgr::OnEnable() {
    // A set bgSource means both sources exist, so enabling again adds no second pair.
    if (bgSource) return;
    bgSource = UtilScene::AddMissingComponent<engine::AudioSource>(
        engine::GameObject::Create("musicBg", &transform()));
    bgSource->SetLoop(true);
    bgSource->SetMusic(true);
    soundSource = UtilScene::AddMissingComponent<engine::AudioSource>(
        engine::GameObject::Create("soundGo", &transform()));
}

float SoundMgr::GetMusicLength() const {
    return bgSource ? bgSource->clipLength() : 0.f;
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    // `vol` is not remembered while closed; the caller passes it again to unmute.
    if (bgSource) bgSource->SetVolume(close ? 0.f : vol);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    if (soundSource) soundSource->SetVolume(close ? 0.f : vol);
}

}  // namespace Brisk
