#pragma once

namespace Kiln {

/// The factory economy's price and cost curves (F = factory id, L = layout level, l = hero level,
/// p = pins bought, v = summons so far, m = merges so far).
///
/// Every curve is evaluated in single precision and widened, so the figures players have seen stay
/// bit for bit the same. Single precision runs out around factory 30 (the unlock cost first), and an
/// infinite cost would end the chain of factories there and an infinite price would later turn coins
/// into NaN; so wherever the single-precision result is not finite the curve is evaluated again in
/// double precision. Double precision itself only runs out far beyond any reachable factory.
namespace EconomyFormulas {

/// Coins one hit of a hero earns, before the profit buff: 5^max(l+F-2, 0) up to level 4, then x4 per
/// level. F = 1: 1, 5, 25, 125, 500, 2000, 8000, 32000.
double UnitPrice(int heroLevel, int facID);

/// Price of the next summon: (0.06 v(v-1) + 10 v) 5^(F-1). F = 1: v = 1 10, 2 20.12, 10 105.4.
double SummonCost(int summonTimes, int facID);

/// Price of the next merge: (0.4 max(m-2,0) max(m-1,0) + 40 max(m-1,0) + 25) 5^(F-1). F = 1: m = 0 25.
double MergeCost(int mergeTimes, int facID);

/// Price of the board upgrade from level L: (1000 - 3000 (1 - 2^(L-1))) 5^(F-1). F = 1: L = 1 1000.
double UpLayoutCost(int layoutLevel, int facID);

/// Price of the next jump board: 5^(F-1) (30 p + 8 p max(p-1, 0) + 10). F = 1: p = 0 10, 1 40, 2 86.
double AddPinCost(int pinNum, int facID);

/// Price of unlocking factory U: baseCost x 25^(U-2), the power in single precision. With the
/// default base of 2,000,000: U = 2 2M, 3 50M, 4 1.25B.
double UnlockCost(int facID, double baseCost);

}  // namespace EconomyFormulas
}  // namespace Kiln
