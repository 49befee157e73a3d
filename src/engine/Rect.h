#pragma once

#include "engine/Vector.h"

namespace engine {

// An axis-aligned rectangle by its bottom-left and top-right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    // A point of the rectangle by its fraction from the bottom-left corner.
    constexpr Vec2 PointAt(Vec2 fraction) const {
        return {min.x + (max.x - min.x) * fraction.x, min.y + (max.y - min.y) * fraction.y};
    }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
