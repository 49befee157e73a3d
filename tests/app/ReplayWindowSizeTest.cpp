#include <gtest/gtest.h>

#include "app/ReplayWindowSize.h"

namespace {

// The replay window in points, from the recorded screen in pixels and the display's density:
// its drawable then matches the recording; too large for the display, it shrinks in shape.
TEST(ReplayWindowSize, MatchesTheRecordedPixelsAtTheDisplaysDensityAndFitsTheDisplay) {
    struct Case {
        const char* what;
        engine::Vec2 played;
        float pixelsPerPoint;
        app::PixelSize usable;
        app::PixelSize window;
    };
    const Case cases[] = {
        {"ordinary display", {540, 960}, 1, {2560, 1400}, {540, 960}},
        {"played on a 2x display, watched there", {1080, 1920}, 2, {1440, 1400}, {540, 960}},
        {"played on a 1.5x display, watched there", {810, 1440}, 1.5f, {1440, 1400}, {540, 960}},
        {"played at 2x, watched at 1x on a smaller display", {1080, 1920}, 1, {1920, 1040}, {497, 884}},
        {"landscape at 2x", {1920, 1080}, 2, {1280, 800}, {960, 540}},
        {"too wide for the display", {2000, 500}, 1, {1000, 1000}, {950, 238}},
        {"no recorded screen", {0, 0}, 1, {2560, 1400}, {540, 960}},
        {"density unknown", {600, 800}, 0, {2560, 1400}, {600, 800}},
        {"display's area unknown", {1080, 1920}, 2, {0, 0}, {540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app::PixelSize window = app::ReplayWindowSize(c.played, c.pixelsPerPoint, c.usable);
        EXPECT_EQ(window.width, c.window.width);
        EXPECT_EQ(window.height, c.window.height);
    }
}

}  // namespace
