#pragma once

#include <cstdint>
#include <memory>

#include "framework/keys/ScalarCfgKeys.h"
#include "framework/messages/LogicEvents.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

/// Counts the time played in ten-second steps and announces each step with LGPlayTimeChange
/// (for the event reports). Independent of DataMgr's one-second play counter; both run. The
/// part of a step not yet completed is not stored, so each run loses up to ten seconds.
class PlayTimeMgr : public Brisk::LogicSingleton<PlayTimeMgr> {
public:
    /// Set by Init; nothing reads it.
    static inline bool IsEnabled = false;
    /// Step in seconds.
    static constexpr int BroadcastInterval = 10;

    /// "Global_PlaySecs": total seconds played.
    std::unique_ptr<Brisk::DoubleCfgKey> mKeyPlaySecs;
    /// "Global_PlayStartTime": the wall clock at the very first start.
    std::unique_ptr<Brisk::LongCfgKey> mKeyPlayStartTime;
    /// Seconds towards the next step.
    float mPassTime = 0.f;
    /// The one record every step broadcasts.
    Brisk::LGPlayTimeChange mLGPlayTimeChange{0.0, static_cast<double>(BroadcastInterval)};

    void Init() override;
    void Clear() {}
    /// At most one step per frame; a long frame's excess is taken by the following frames.
    void LogicUpdate();

    double mPlaySecs() const { return mKeyPlaySecs->Val(); }
    int mPlayMinutes() const { return static_cast<int>(mPlaySecs() / 60.0); }

private:
    /// Whole days since the first start.
    int mPlayDays() const;
};

}  // namespace Kiln
