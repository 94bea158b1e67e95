/*
 * Computes the prices of upgrade levels from plain numbers, without touching any manager or stored
 * state.
 */
#include "economy/UpgradeCost.h"

#include <algorithm>
#include <cmath>

namespace Kiln {

// For example, rate 1, level 1, base 100, factory 1 and no discount: x is about 1.72, so 10 × 100
// × 1.72 gives about 1720.
double CommonUpgradeCost(float grindRate, int level, int baseCost, int facID, double discount) {
    const float x = 2.f * grindRate * (static_cast<float>(level + 1) * 0.43f);
    const float whole = std::floor(x);
    const double r = static_cast<double>(x - whole);
    const double factoryStep = std::pow(10.0, 10.0 * (facID - 1));
    const double kept = 1.0 - std::clamp(discount, 0.0, kMaxResearchDiscount);
    return std::pow(10.0, static_cast<double>(whole)) * factoryStep * baseCost * (1.0 + r) * kept;
}

double EpicUpgradeCost(float grindRate, int level, int baseCost) {
    return static_cast<double>(grindRate * static_cast<float>(level) + static_cast<float>(baseCost));
}

}  // namespace Kiln
