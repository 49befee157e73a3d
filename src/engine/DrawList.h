#pragma once

#include <vector>

#include "engine/SpriteQuad.h"
#include "engine/TextLabel.h"
#include "engine/Vector.h"
#include "engine/UiDrawItem.h"

namespace engine {

// Quads and texts in screen pixels, drawn in this order: the quads, then the
// texts over them.
struct DrawLayer {
    std::vector<SpriteQuad> sprites;
    std::vector<TextLabel> texts;
};

// Everything one frame shows, in drawing order: the background, then the
// world's sprites, then the texts over them, then each overlay layer over
// everything before it, then the interface's canvases over it all.
struct DrawList {
    Vec2 screenSize;
    float pixelsPerUnit = 0;  // of the main camera; 0 without a camera
    Color background{0, 0, 0, 1};
    std::vector<SpriteQuad> sprites;
    std::vector<TextLabel> texts;
    std::vector<DrawLayer> overlays;
    UiDrawItems interface;
    // The scale the interface's sprites are rasterised at: twice their size on the
    // canvas, so a grown badge or a zoomed portrait stays sharp; 0 without a canvas.
    float interfacePixelsPerUnit = 0;
};

}  // namespace engine
