#include <algorithm>

#include "economy/FactoryInfo.h"
#include "framework/keys/LoadedRange.h"

namespace Kiln {

namespace {
/// Counts that only ever grow by one: far past any game played, and never near an int's overflow.
constexpr int kMaxGrowingCount = 1000000000;
/// Lap counts stop growing just past this (see SetHeroCompletionTimes).
constexpr int kMaxLapCount = 100000000;
}  // namespace

// The layout first: the board row it selects bounds the pins, and the layout level the heroes.
void FactoryInfo::ClampSavedValues() {
    Brisk::ClampLoaded(mKeyLayoutLevel, 1, std::max(1, MaxLayoutLevel()));
    ResetLayout(false);
    Brisk::ClampLoaded(mKeyLayoutPinNum, 0, mRefLayout ? std::max(0, mRefLayout->PinMaxNum) : 0);
    Brisk::ClampLoaded(mKeySummonHeroLV, 0, kMaxGrowingCount);
    Brisk::ClampLoaded(mKeyMergeTimes, 0, kMaxGrowingCount);
    Brisk::ClampLoaded(mKeyFacLevel, 0, kMaxGrowingCount);
    Brisk::ClampLoaded(mKeyIncomeLV, 1, kMaxGrowingCount);
    Brisk::ClampLoaded(mHeroNumUpgradeTimes, 0, std::max(0, mMaxHeroNumUpgradeTimes));
    Brisk::ClampLoaded(mEnterExtraGameTimes, 0, kMaxGrowingCount);
    Brisk::ClampLoaded(mKeyHeroCompletionTimes, 0, kMaxLapCount);
}

}  // namespace Kiln
