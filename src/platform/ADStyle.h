#pragma once

namespace Brisk {

/// A screen rectangle for an ad view, in pixels. No operation uses it yet.
struct ADStyle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace Brisk
