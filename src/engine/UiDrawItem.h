#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vector.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

// A corner of a triangle of an interface picture: screen pixels (origin
// bottom-left, y up) and the point of the sprite's image (0..1, v down).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

// One interface element as it lands on the screen, drawn in list order over the world.
struct UiDrawItem {
    enum class Kind { Picture, Text };
    Kind kind = Kind::Picture;
    Color color;

    // Picture: triangles of the sprite's image, or of plain colour without a sprite.
    std::string sprite;
    float pixelsPerUnit = 0;  // screen pixels per world unit of the sprite's size
    std::vector<UiVertex> triangles;

    // Text: laid out in `box` by the backend, which knows the font; a line that does
    // not fit (a long translation) is set smaller rather than cut.
    std::string text;
    float pixelSize = 0;  // line height
    Rect box;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = false;
    bool bold = false;
    // Drawn under the text, moved by `shadowOffset` pixels; none while transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;
    // Text: only the part inside is drawn (a scroll view's window), in screen pixels.
    std::optional<Rect> clip;
};

}  // namespace engine
