#pragma once

#include <cstdint>

namespace Kiln {

/// The offer of the full offline earnings. The window itself arrives with the reward windows;
/// until then opening it computes the offer, logs it, records it and opens the window by name
/// through the window manager, so the rules around it run headless.
class OfflineWindow {
public:
    /// `secs` offline seconds; the offer is the base income for that long. No offer (income 0
    /// or no economy yet) opens nothing.
    static void OpenWindow(std::int64_t secs);

    /// What the last opening offered (tests and tools); 0 before any.
    static std::int64_t LastSeconds() { return sLastSeconds; }
    static double LastReward() { return sLastReward; }
    static void ClearLast() {
        sLastSeconds = 0;
        sLastReward = 0.0;
    }

private:
    static inline std::int64_t sLastSeconds = 0;
    static inline double sLastReward = 0.0;
};

}  // namespace Kiln
