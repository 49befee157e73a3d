#pragma once

#include "app/PixelSize.h"
#include "engine/Vector.h"

namespace app {

// The replay window's size in window points: the screen the battle was played on (`played`, in
// pixels) at the display's density (`pixelsPerPoint`, above 1 on high-density displays), so
// that its drawable matches the recording pixel for pixel; shrunk, keeping its shape, to fit the
// display's usable area (`usable`, in points) as the game's first window is. Without a
// recorded screen, the game window's default size.
PixelSize ReplayWindowSize(engine::Vec2 played, float pixelsPerPoint, PixelSize usable);

}  // namespace app
