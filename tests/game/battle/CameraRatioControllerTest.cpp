/*
 * Checks which orthographic size a camera gets for a given screen shape, both when its scene loads
 * and when the screen changes later. Portrait screens of 4:3 or taller are fitted to the arena's
 * width, with an extra margin below 16:9, while squarer and landscape screens keep the size the
 * camera was authored with.
 */
#include "game/battle/CameraRatioController.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace {

// Differs from each fitted size expected below, so a camera left alone can't be mistaken for one
// that was fitted.
constexpr float AuthoredSize = 7.25f;

struct ScreenCase {
    const char* name;
    int width, height;
    float expectedSize;
};

class CameraRatioControllerTest : public testing::TestWithParam<ScreenCase> {};

// The camera as a scene builder authors it, with the controller pointing at it.
float SizeAfterCreation(engine::World& world) {
    // The size is read right after LoadNow without a step, so the fit has to be done by the time
    // the load returns. Set the screen size before calling this.
    world.Scenes().Register("Game", [](engine::World& w) {
        auto& camera = w.CreateObject("camera").AddComponent<engine::Camera>();
        camera.orthographicSize = AuthoredSize;
        w.CreateObject("display").AddComponent<battle::CameraRatioController>().camera = camera;
    });
    world.Scenes().LoadNow("Game");
    return engine::Camera::Main(world)->orthographicSize;
}

TEST_P(CameraRatioControllerTest, SizesTheCameraForTheScreenShape) {
    engine::World world;
    world.Service<engine::Screen>().SetSize(GetParam().width, GetParam().height);
    EXPECT_FLOAT_EQ(SizeAfterCreation(world), GetParam().expectedSize);
}

// The fit is height / width * 5.5, with 1.8333334 added from 4:3 up to but not including 16:9. For
// 1200 x 1800 that is 1.5 * 5.5 + 1.8333334, about 10.08.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraRatioControllerTest,
    testing::Values(ScreenCase{"Tall19_5By9", 900, 1950, 1950.0f / 900.0f * 5.5f},
                    // 1920 / 1080 is exactly the bound in single precision: nothing added.
                    ScreenCase{"Exactly16By9", 1080, 1920, 16.0f / 9.0f * 5.5f},
                    ScreenCase{"Between", 1200, 1800, 1.5f * 5.5f + 1.8333334f},
                    ScreenCase{"Exactly4By3", 1536, 2048, 4.0f / 3.0f * 5.5f + 1.8333334f},
                    ScreenCase{"SquarerThan4By3", 1000, 1200, AuthoredSize},
                    ScreenCase{"Landscape", 1920, 1080, AuthoredSize}),
    [](const testing::TestParamInfo<ScreenCase>& testInfo) { return std::string(testInfo.param.name); });

// A window resized mid-battle, to landscape and back, is fitted again by the same rule
// in the frame it changes, and landscape gets the authored size back.
TEST(CameraRatioController, FitsAgainWhenTheScreenChangesSize) {
    engine::World world;
    engine::Screen& screen = world.Service<engine::Screen>();
    screen.SetSize(1080, 1920);
    SizeAfterCreation(world);
    const engine::Camera& camera = *engine::Camera::Main(world);
    // The camera stands at about 9.78 by now, so the authored 7.25 can come back only if the
    // controller kept it from before its first fit.
    screen.SetSize(1920, 1080);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, AuthoredSize);
    screen.SetSize(900, 1950);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1950.0f / 900.0f * 5.5f);
}

TEST(CameraRatioController, FullWidthSizeShowsElevenUnitsAcross) {
    engine::World world;
    world.Service<engine::Screen>().SetSize(1080, 2340);
    auto& controller = world.CreateObject("display").AddComponent<battle::CameraRatioController>();
    float size = controller.CalculateOrthographicSizeForArenaFullWidth();
    // An orthographic size is half the visible height. Here it is about 11.92, so 23.83 units are
    // visible upwards, and times 1080 / 2340 that makes 11 across.
    EXPECT_FLOAT_EQ(size * 2 * 1080.0f / 2340.0f, 11.0f);
}

}  // namespace
