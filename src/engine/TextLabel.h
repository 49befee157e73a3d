#pragma once

#include <string>

#include "engine/Vector.h"

namespace engine {

// One line of text as it lands on the screen: its box's bottom-left corner is
// at `position` minus pivot × box size, in screen pixels (origin bottom-left, y up).
struct TextLabel {
    std::string text;
    float pixelSize = 0;  // line height
    Color color;
    Vec2 position;
    Vec2 pivot;
};

}  // namespace engine
