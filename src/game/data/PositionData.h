#pragma once

#include <cstddef>
#include <functional>

#include "engine/Vector.h"

namespace data {

// A cell of a ring (or a free point with angle 0): where it lies in the logical
// plane and at which angle around the centre.
struct PositionData {
    int angle = 0;             // degrees, 0 along +x, counter-clockwise positive
    engine::Vec2 position{};   // in the logical plane

    PositionData() = default;
    PositionData(int angleInDegrees, engine::Vec2 point) : angle(angleInDegrees), position(point) {}

    bool operator==(const PositionData& other) const {
        return angle == other.angle && position == other.position;
    }
};

}  // namespace data

template <>
struct std::hash<data::PositionData> {
    std::size_t operator()(const data::PositionData& cell) const noexcept {
        std::size_t seed = std::hash<int>{}(cell.angle);
        for (float coordinate : {cell.position.x, cell.position.y})
            seed ^= std::hash<float>{}(coordinate) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
        return seed;
    }
};
