/*
 * Sets a display rate and a target frame rate on a fresh world's screen and checks the frame
 * period that follows from the two.
 */
#include "engine/Screen.h"

#include <gtest/gtest.h>

#include "engine/World.h"

namespace {

// The real-time loop's nominal step: the period of the frames as they are paced.
TEST(Screen, FramePeriodIsThatOfTheFramesAsTheyArePaced) {
    struct Case {
        engine::RefreshRate display;
        int target;
        double period;
    };
    // The slower of display and target decides: 120 Hz with target 60 gives 1/60, and so does 60
    // Hz with target 144. A target of -1 sets no limit, and a display rate of 0 falls back to 1/60
    // unless a target is given.
    for (Case c : {Case{{60, 1}, -1, 1.0 / 60}, Case{{120, 1}, 60, 1.0 / 60}, Case{{60000, 1001}, -1, 1001.0 / 60000},
                   Case{{60, 1}, 144, 1.0 / 60}, Case{{0, 1}, -1, 1.0 / 60}, Case{{0, 1}, 30, 1.0 / 30}}) {
        SCOPED_TRACE(testing::Message() << c.display.Value() << " Hz, target " << c.target);
        engine::World world;
        engine::Screen& screen = world.Service<engine::Screen>();
        screen.SetRefreshRate(c.display);
        screen.SetTargetFrameRate(c.target);
        EXPECT_EQ(screen.FramePeriod(), static_cast<float>(c.period));
    }
}

}  // namespace
