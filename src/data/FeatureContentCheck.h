#pragma once

#include <map>
#include <memory>
#include <string>

namespace Kiln {

class RefShop;
class RefSpin;

/// The spin table against the wheel: one row per segment (a row without a segment would pay a
/// prize nobody saw), no negative weight or prize, and a positive total weight to draw from.
/// Empty when usable, else the problem.
std::string CheckSpinContent(const std::map<int, std::shared_ptr<RefSpin>>& rows, int segments);

/// The shop table: a price of 0 or more (a negative one would pay diamonds) and a duration of at
/// least 1 second, or -1 for a boost of the standard length.
std::string CheckShopContent(const std::map<int, std::shared_ptr<RefShop>>& rows);

}  // namespace Kiln
