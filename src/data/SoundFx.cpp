/*
 * Loads one audio source per kind of effect and plays it on request. Callers use the static Play,
 * which checks the sound switch before PlayNow throttles hits, counts the effect and starts its
 * source. Button clicks take the same route through a signal connected at start and released on
 * destruction.
 */
#include "data/SoundFx.h"

#include "data/DataMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

namespace Kiln {

namespace {
// Indexed by SoundKind, as are the volumes and counters, so the order must follow the enumeration.
constexpr std::array<const char*, SoundFx::kKinds> kClips{"sounds/click", "sounds/coin", "sounds/merge",
                                                          "sounds/hit"};
}  // namespace

void SoundFx::InitSingleton() {
    for (int i = 0; i < kKinds; ++i) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->LoadClip(kClips[static_cast<std::size_t>(i)]);
        source->SetVolume(kVolumes[static_cast<std::size_t>(i)]);
        mSources[static_cast<std::size_t>(i)] = source;
    }
    // Every button a player presses answers with the click.
    mClickToken = engine::Selectable::OnAnyClick().Connect([] { Play(SoundKind::Click); });
}

void SoundFx::OnDestroy() {
    if (mClickToken) engine::Selectable::OnAnyClick().Disconnect(mClickToken);
    // Zero marks no connection, so a second call does not disconnect again.
    mClickToken = 0;
    TzSceneSingleton::OnDestroy();
}

// The tests run in this order because each needs the one before it to hold.
void SoundFx::Play(SoundKind kind) {
    // Before the data manager exists (loading) the switch cannot be read: stay quiet.
    if (!DataMgr::HasInstance() || !DataMgr::Instance()->inited || !DataMgr::Instance()->mSound()) return;
    Instance()->PlayNow(kind);
}

void SoundFx::PlayNow(SoundKind kind) {
    if (kind == SoundKind::Hit) {
        const double now = engine::Time::UnscaledTime();
        // A dropped hit leaves mLastHit alone: after a tick at 10.0, one at 10.1 is dropped and
        // one at 10.25 plays. The negative start value lets the first hit through.
        if (mLastHit >= 0.0 && now - mLastHit < kHitInterval) return;
        mLastHit = now;
    }
    const auto index = static_cast<std::size_t>(kind);
    // Counted even when the kind has no source.
    ++mPlayed[index];
    if (mSources[index]) mSources[index]->Play();
}

}  // namespace Kiln
