#include "app/ReplayWindowSize.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/SdlWindow.h"

namespace app {

namespace {

// A smaller recorded screen than this is no screen a battle was played on.
constexpr float SmallestPlayedSide = 100;
// Room left around the window on the display: its frame and title bar, the desktop's panels.
constexpr float UsableWidthShare = 0.95f;
constexpr float UsableHeightShare = 0.85f;

}  // namespace

PixelSize ReplayWindowSize(engine::Vec2 played, float pixelsPerPoint, PixelSize usable) {
    using engine::sdl::SdlWindow;
    float width = SdlWindow::DefaultWidth, height = SdlWindow::DefaultHeight;
    if (played.x >= SmallestPlayedSide && played.y >= SmallestPlayedSide) {
        const float density = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
        width = played.x / density;
        height = played.y / density;
    }
    if (usable.width > 0 && usable.height > 0)
        if (float fit = std::min(usable.width * UsableWidthShare / width, usable.height * UsableHeightShare / height);
            fit < 1) {
            width *= fit;
            height *= fit;
        }
    return {std::max(1, static_cast<int>(std::lround(width))), std::max(1, static_cast<int>(std::lround(height)))};
}

}  // namespace app
