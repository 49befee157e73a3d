#pragma once

#include <vector>

#include "engine/SpriteQuad.h"
#include "engine/TextLabel.h"
#include "engine/Vector.h"

namespace engine {

// Everything one frame shows, in drawing order: the background, then the
// sprites, then the texts over them.
struct DrawList {
    Vec2 screenSize;
    float pixelsPerUnit = 0;  // of the main camera; 0 without a camera
    Color background{0, 0, 0, 1};
    std::vector<SpriteQuad> sprites;
    std::vector<TextLabel> texts;
};

}  // namespace engine
