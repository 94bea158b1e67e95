#pragma once

#include <string>

namespace Brisk {

/// The kinds of ad the simulated phone serves.
enum class SimAdKind { Rewarded, Banner, Interstitial, Native, Count };

/// How the simulated player treats an ad on screen: waits for a real tap on its close button,
/// watches it to the end and closes it, or closes it as soon as it can.
enum class SimViewer { Manual, Watch, Skip };

/// What one SDK request (a load, the SDK start) answers.
struct SimLoad {
    enum class Outcome { Ready, Fail, Silent };
    Outcome outcome = Outcome::Ready;
    std::string message;  // the error's toString() for Fail
    /// Kept back until SimPhone::ReleaseHeld: a notice that comes late.
    bool held = false;

    static SimLoad Ready() { return {}; }
    static SimLoad Fail(std::string message) { return {Outcome::Fail, std::move(message), false}; }
    /// Never answered.
    static SimLoad Silent() { return {Outcome::Silent, {}, false}; }
    SimLoad Held() const {
        SimLoad late = *this;
        late.held = true;
        return late;
    }
};

struct SimOptions {
    /// Real seconds an SDK start or an ad load takes before its notice (0: at once, still on
    /// the phone's thread).
    double loadSeconds = 0.6;
    SimViewer viewer = SimViewer::Manual;
    /// Seconds the rewarded placeholder counts down before it grants the reward.
    float rewardSeconds = 5.f;
};

}  // namespace Brisk
