#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/observable/Subject.h"
#include "framework/timing/CountDown.h"

namespace Kiln {

enum class BuffType : std::int32_t { Profit_2 = 0 };

/// A timed buff whose end is stored on the wall clock (Util::CurrentSeconds), so it survives a
/// restart and runs out while the game is closed. Checked once a second while one is pending.
class BuffInfo {
public:
    /// `subject` is notified whenever the buff starts or ends; it must outlive the buff.
    BuffInfo(BuffType buffType, Brisk::Subject& subject);
    BuffInfo(const BuffInfo&) = delete;
    BuffInfo& operator=(const BuffInfo&) = delete;

    BuffType mBuffType;
    Brisk::CountDown mCountDown;
    /// "Buff_<type>_EndTime": end of the buff in whole wall-clock seconds; 0 when none is pending.
    Brisk::LongCfgKey mEndTime;

    bool InEffect() const;
    /// Whole seconds left (negative once over).
    std::int64_t LeftTime() const;
    /// Seconds left with the fraction of the current second.
    double LeftTimeOfDouble() const;

    /// Starts the buff for `secs` seconds from now, or extends the one running.
    void OpenBuffer(int secs);
    /// Per frame; only ticks while a buff is pending.
    void LogicUpdate();
    void OnProcessBuff();

    static std::string EndTimeKey(BuffType buffType);

private:
    void Notify();

    Brisk::Subject& mSubject;
};

}  // namespace Kiln

template <>
struct engine::EnumNames<Kiln::BuffType> {
    static constexpr std::array<EnumEntry<Kiln::BuffType>, 1> kEntries{
        {{"Profit_2", Kiln::BuffType::Profit_2}}};
};
