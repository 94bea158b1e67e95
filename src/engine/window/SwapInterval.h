#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Tries adaptive vsync (-1), then vsync (1), then none (0) with `trySet`, which answers whether the
/// driver took the interval. Returns the interval in use (0 when even "none" was refused).
int ChooseSwapInterval(const std::function<bool(int)>& trySet);
/// "adaptive", "on" or "off" for the log.
std::string_view SwapIntervalName(int interval);

}  // namespace engine
