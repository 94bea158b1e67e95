#include <cmath>

#include "engine/core/Log.h"
#include "platform/AdStrategy.h"
#include "platform/PlatformManager.h"

namespace Brisk {

// Timed ads (every N seconds of running time) and click ads (every N coin-paid upgrades).

// A multiple of the period was crossed when the remainder falls. Several periods may fire in
// one frame, in the order the configuration lists them; a period of 0 or less never fires.
void PlatformManager::FireTimedAds(float previous, float now) {
    for (const auto& [period, strategy] : intervalDict) {
        if (period <= 0) continue;
        const float p = static_cast<float>(period);
        if (std::fmod(previous, p) > std::fmod(now, p))
            showAd(std::to_string(period) + "秒间隔广告", SplitStrategy(strategy), nullptr, nullptr);
    }
}

// -1 fires on every tap; 0 and other negative divisors never do.
void PlatformManager::addClickTimes() {
    ++clickTimes;
    engine::Log::Info("点击次数:" + std::to_string(clickTimes));
    for (const auto& [divisor, strategy] : clickDict) {
        const bool due = divisor == -1 || (divisor > 0 && clickTimes % divisor == 0);
        if (due) showAd(std::to_string(divisor) + "次点击广告", SplitStrategy(strategy), nullptr, nullptr);
    }
}

}  // namespace Brisk
