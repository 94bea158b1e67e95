#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Signal.h"
#include "framework/singleton/TzSceneSingleton.h"

namespace engine {
class AudioSource;
}

namespace Kiln {

/// The short effects of the game, each a clip of assets/sounds.
enum class SoundKind : int { Click = 0, Coin = 1, Merge = 2, Hit = 3 };

/// Plays the game's short effects while the sound switch is on, at volumes that sit well under
/// the music (which the main window plays at 0.6). Board hits come in crowds, so their tick is
/// throttled to a few a second whatever the number of balls. A run without a sound device (headless,
/// --mute) keeps every source's play state on the clock and is silent.
class SoundFx : public Brisk::TzSceneSingleton<SoundFx> {
public:
    static constexpr int kKinds = 4;
    /// Volume of each kind, 0..1.
    static constexpr std::array<float, kKinds> kVolumes{0.25f, 0.3f, 0.35f, 0.1f};
    /// Seconds of unscaled time between two hit ticks: at most four a second.
    static constexpr double kHitInterval = 0.25;

    /// Plays `kind` when sound is on (a hit only when the last tick is old enough).
    static void Play(SoundKind kind);
    /// Effects started since the start of the run, for each kind.
    std::uint64_t Played(SoundKind kind) const { return mPlayed[static_cast<int>(kind)]; }

    void InitSingleton() override;
    void OnDestroy() override;

private:
    void PlayNow(SoundKind kind);

    std::array<engine::AudioSource*, kKinds> mSources{};
    std::array<std::uint64_t, kKinds> mPlayed{};
    double mLastHit = -1.0;
    engine::Signal<>::Token mClickToken = 0;
};

}  // namespace Kiln
