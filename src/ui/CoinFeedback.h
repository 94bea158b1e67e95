#pragma once

#include <glm/vec3.hpp>

namespace Kiln {

/// The end of a cash reward: `count` coin icons fly from world position `from` to the coin
/// counter of the open main or deputy window, and the coin window hears of it too.
void CoinFeedback(int count, const glm::vec3& from);

/// Most icons one flight shows, whatever the amount it stands for.
inline constexpr int kMaxFlyIcons = 20;
/// Icons for a flight of `amount` (coins, diamonds): at least 1, at most kMaxFlyIcons.
int FlyIconCount(double amount);

}  // namespace Kiln
