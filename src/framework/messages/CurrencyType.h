/*
 * Numbers the two currencies that records such as LGCoinFly carry.
 */
#pragma once

namespace Kiln {

enum class CurrencyType : int {
    Cash = 0,
    Diamond = 1,
};

}  // namespace Kiln
