#pragma once

#include <glm/vec3.hpp>

namespace Kiln {

/// The end of a cash reward: `count` coin icons fly from world position `from` to the coin
/// counter of the open main or deputy window, and the coin window hears of it too.
void CoinFeedback(int count, const glm::vec3& from);

}  // namespace Kiln
