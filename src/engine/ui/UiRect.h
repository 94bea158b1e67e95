#pragma once

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

/// An axis-aligned rectangle by its corners (min bottom-left, max top-right).
struct UiRect {
    Vec2 min{0.f};
    Vec2 max{0.f};

    static UiRect FromMinSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const UiRect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    /// The common part; empty (max <= min) when they do not overlap.
    UiRect Intersect(const UiRect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
