#pragma once

#include "engine/Vector.h"

namespace engine::ui {

// One finger's (or the mouse's) moment on an element, in screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;          // since the previous frame
    Vec2 pressPosition;  // where it went down
};

}  // namespace engine::ui
