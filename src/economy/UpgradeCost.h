#pragma once

#include "data/RefEnums.h"

namespace Kiln {

/// A research discount never reaches the whole price: costs stay positive whatever the content.
inline constexpr double kMaxResearchDiscount = 0.9;

/// The price of the next level of a common item (coins): 10^i × 10^(10F − 10) × BaseCost × (1 + r)
/// × (1 − R), with i and r the whole and fractional parts of x = 2 × GrindRate × 0.43 × (level + 1)
/// (single precision, as the price steps are authored), factory id F and discount R (clamped to
/// 0 .. kMaxResearchDiscount). Computed in double; infinite once the price passes double's range.
double CommonUpgradeCost(float grindRate, int level, int baseCost, int facID, double discount);
/// The price of the next level of an epic item (diamonds): GrindRate × level + BaseCost.
double EpicUpgradeCost(float grindRate, int level, int baseCost);

}  // namespace Kiln
