#pragma once

#include "engine/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen during a frame. Positions are screen pixels with the
// origin at the bottom left and y up.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;

    bool operator==(const Touch&) const = default;
};

}  // namespace engine
