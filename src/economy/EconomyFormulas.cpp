#include "economy/EconomyFormulas.h"

#include <algorithm>
#include <cmath>

namespace Kiln::EconomyFormulas {

namespace {

/// base^exp rounded once to R, as the curves were first tuned with.
template <class R>
R Pow(double base, int exp) {
    return static_cast<R>(std::pow(base, exp));
}

/// The single-precision value while it is finite, else the same curve in double precision.
template <class Curve>
double Widen(Curve curve) {
    const float single = curve.template operator()<float>();
    if (std::isfinite(single)) return static_cast<double>(single);
    return curve.template operator()<double>();
}

}  // namespace

double UnitPrice(int heroLevel, int facID) {
    return Widen([=]<class R>() -> R {
        if (heroLevel <= 4) return Pow<R>(5, std::max(heroLevel + facID - 2, 0));
        return Pow<R>(5, std::max(facID + 2, 0)) * Pow<R>(2, 2 * (heroLevel - 4));
    });
}

double SummonCost(int summonTimes, int facID) {
    const int v = summonTimes;
    return Widen(
        [=]<class R>() -> R { return (R(v) * R(v - 1) * R(0.06) + R(10) * R(v)) * Pow<R>(5, facID - 1); });
}

double MergeCost(int mergeTimes, int facID) {
    const int a = std::max(mergeTimes - 2, 0);
    const int b = std::max(mergeTimes - 1, 0);
    return Widen(
        [=]<class R>() -> R { return (R(a) * R(b) * R(0.4) + R(b) * R(40) + R(25)) * Pow<R>(5, facID - 1); });
}

double UpLayoutCost(int layoutLevel, int facID) {
    return Widen([=]<class R>() -> R {
        return (R(1000) - R(3000) * (R(1) - Pow<R>(2, layoutLevel - 1))) * Pow<R>(5, facID - 1);
    });
}

double AddPinCost(int pinNum, int facID) {
    const int p = pinNum;
    const int q = std::max(p - 1, 0);
    return Widen(
        [=]<class R>() -> R { return Pow<R>(5, facID - 1) * (R(30) * R(p) + R(8) * R(p) * R(q) + R(10)); });
}

double UnlockCost(int facID, double baseCost) {
    // Only the power was single precision; the base is a double setting.
    const float single = Pow<float>(25, facID - 2);
    const double power = std::isfinite(single) ? static_cast<double>(single) : Pow<double>(25, facID - 2);
    return baseCost * power;
}

}  // namespace Kiln::EconomyFormulas
