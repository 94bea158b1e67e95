/*
 * Finds a swap interval by trial, the first one accepted winning, and names it for the log.
 */
#include "engine/window/SwapInterval.h"

namespace engine {

int ChooseSwapInterval(const std::function<bool(int)>& trySet) {
    for (int interval : {-1, 1, 0})
        if (trySet(interval)) return interval;
    return 0;
}

std::string_view SwapIntervalName(int interval) {
    if (interval < 0) return "adaptive";
    return interval > 0 ? "on" : "off";
}

}  // namespace engine
