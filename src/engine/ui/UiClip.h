#pragma once

#include "engine/Rect.h"
#include "engine/UiDrawItem.h"

namespace engine::ui {

// Cuts an interface picture down to the part inside `clip` (screen pixels): its
// triangles are cut at the edges with the image points following, a rectangle
// stays a rectangle, and one wholly outside loses every triangle. A text keeps its
// clip for the backend, which cuts the letters as it sets them.
void ClipToRect(UiDrawItem& item, const Rect& clip);

// Cuts an upright rectangle and its image rectangle (uv of its bottom-left and
// top-right corners) to `clip`; false when nothing of it is left.
bool ClipRectangle(Rect& screen, Vec2& uvBottomLeft, Vec2& uvTopRight, const Rect& clip);

}  // namespace engine::ui
