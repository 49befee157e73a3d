/*
 * Gives the screen a refresh rate, adds the controller and reads the frame rate it asked for.
 * Displays of 60 Hz or more get 60, even at 90 or 120 Hz, and slower ones keep the default.
 */
#include "game/battle/FrameRateController.h"

#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/World.h"

namespace {

struct DisplayCase {
    engine::RefreshRate refreshRate;
    int expectedTargetFrameRate;
};

class FrameRateControllerTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(FrameRateControllerTest, AsksForSixtyOnlyWhereTheDisplayShowsThem) {
    engine::World world;
    // Set before the controller is added: no step follows, so the request must already be made
    // when AddComponent returns.
    world.Service<engine::Screen>().SetRefreshRate(GetParam().refreshRate);
    world.CreateObject("display").AddComponent<battle::FrameRateController>();
    EXPECT_EQ(world.Service<engine::Screen>().TargetFrameRate(), GetParam().expectedTargetFrameRate);
}

INSTANTIATE_TEST_SUITE_P(Displays, FrameRateControllerTest,
                         testing::Values(DisplayCase{{50, 1}, engine::Screen::DefaultTargetFrameRate},
                                         // 59.94 Hz falls short of 60.
                                         DisplayCase{{60000, 1001}, engine::Screen::DefaultTargetFrameRate},
                                         DisplayCase{{60, 1}, 60}, DisplayCase{{90, 1}, 60},
                                         DisplayCase{{120, 1}, 60}, DisplayCase{{120000, 1000}, 60}));

}  // namespace
