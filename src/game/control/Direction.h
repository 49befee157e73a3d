#pragma once

namespace control {

// Which way a swipe went.
enum class Direction {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    None = 4,  // too short to count
};

}  // namespace control
