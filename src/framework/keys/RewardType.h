#pragma once

#include <cstdint>

namespace Kiln {

/// What a reward pays out; the values are stored in the save.
enum class RewardType : std::int32_t {
    Coin = 0,
    Item = 1,
    Diamond = 2,
};

}  // namespace Kiln
