#pragma once

#include <array>

#include "engine/SpriteInfo.h"
#include "engine/Vector.h"

namespace engine {

// One sprite as it lands on the screen: the corners of its image in screen
// pixels (origin bottom-left, y up) in the order bottom-left, bottom-right,
// top-right, top-left of the image (flips already applied), and its colour.
// Without a sprite the quad is filled with its colour (panels, bars). An outline
// (alpha above 0) is the sprite's silhouette in that colour, drawn first, around it;
// a glow above 0 adds the sprite over itself at that strength.
struct SpriteQuad {
    const SpriteInfo* sprite = nullptr;  // the catalog's entry
    std::array<Vec2, 4> corners;
    Color color;
    Color outline = Color::Clear();
    float outlineWidth = 0;  // screen pixels
    float glow = 0;
};

}  // namespace engine
