#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/GameSetup.h"
#include "app/SimRig.h"
#include "engine/Camera.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"
#include "game/preferences/OptionsPrefs.h"

namespace {

constexpr int FlashWidth = 270, FlashHeight = 480;

// The mean brightness (0..255) of the boss's upper body, where neither side's shots pass,
// in every frame of three seconds of the first battle while the player stands and shoots.
std::vector<double> BossBrightness(bool reducedFlashing) {
    sim_rig::ScratchFolder prefs;
    engine::Preferences::Open(prefs.Path());
    preferences::OptionsPrefs::SetReducedFlashing(reducedFlashing);
    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    std::vector<double> brightness;
    {
        engine::World world;
        world.Service<engine::Screen>().SetSize(FlashWidth, FlashHeight);
        app::GameSetup::Open(world, "Game");
        engine::sdl::SdlOffscreen image(FlashWidth, FlashHeight, engine::SpriteCatalog::Shared(), app::GameSetup::FontFile());
        // Past the battle's rise out of the black between scenes.
        for (int frame = 0; frame < 30; ++frame) world.Step(1.0f / 60);
        const engine::Camera& camera = *engine::Camera::Main(world);
        engine::Vec2 low = camera.WorldToScreenPoint({-0.25f, 1.0f}, {FlashWidth, FlashHeight});
        engine::Vec2 high = camera.WorldToScreenPoint({0.25f, 1.3f}, {FlashWidth, FlashHeight});
        image.Renderer().Attach(world);
        for (int frame = 0; frame < 180; ++frame) {
            world.Step(1.0f / 60);
            double sum = 0;
            int count = 0;
            for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x)
                for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
                    SDL_Color c = image.PixelAt(x, FlashHeight - 1 - y);
                    sum += 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
                    ++count;
                }
            brightness.push_back(sum / count);
        }
        image.Renderer().Detach();
    }
    engine::Preferences::Open(engine::Preferences::DefaultFolder());
    return brightness;
}

// How often the brightness turns from rising to falling or back: a turn counts once the
// brightness has come back from its last peak or trough by `swing` (of 255), so the
// flicker of single pixels is not a turn while a flash, however short, is two.
int DirectionChanges(const std::vector<double>& brightness, double swing = 5) {
    int changes = 0, direction = 0;
    double low = brightness.front(), high = brightness.front();
    for (double value : brightness) {
        low = std::min(low, value);
        high = std::max(high, value);
        if (direction >= 0 && high - value >= swing) {
            changes += direction != 0;
            direction = -1;
            low = high = value;
        } else if (direction <= 0 && value - low >= swing) {
            changes += direction != 0;
            direction = 1;
            low = high = value;
        }
    }
    return changes;
}

TEST(FlashRate, WithReducedFlashingTheBossUnderFireChangesBrightnessAtMostThreeTimesASecond) {
    std::vector<double> calm = BossBrightness(true);
    std::vector<double> flashing = BossBrightness(false);
    EXPECT_LE(DirectionChanges(calm), 9) << "over three seconds";
    // Today's flash at every hit stays the default.
    EXPECT_GE(DirectionChanges(flashing), 15);
    // The calm tint still shows that the boss is being hit.
    double calmLowest = *std::min_element(calm.begin(), calm.end());
    double calmHighest = *std::max_element(calm.begin(), calm.end());
    EXPECT_GT(calmHighest - calmLowest, 10);
}

}  // namespace
