#pragma once
// An axis-aligned box: world units for renderer bounds and camera views, pixels for screen
// rectangles of the user interface. An empty box (the default) overlaps and contains nothing.
#include "platform/math/Vec.hpp"

#include <algorithm>

namespace host {

struct Rect {
    Vec2 min, max;
    bool empty = true;

    static constexpr Rect FromMinMax(Vec2 lo, Vec2 hi) { return {lo, hi, false}; }
    static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
        return {center - size * 0.5f, center + size * 0.5f, false};
    }

    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    constexpr Vec2 size() const { return max - min; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }

    /// Grows the box to hold `p`; an empty box becomes the point itself.
    constexpr void Encapsulate(Vec2 p) {
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    /// True when `p` lies inside or on the edge.
    constexpr bool Contains(Vec2 p) const {
        return !empty && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    /// True when the two boxes share some area or at least a point of their edges.
    constexpr bool Overlaps(const Rect& o) const {
        return !empty && !o.empty && min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
};

}  // namespace host
