#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameSetup.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"

namespace {

TEST(BattleShot, ArenaAndBossAreDrawnOverTheBackground) {
    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    engine::World world;
    world.Service<engine::Screen>().SetSize(540, 960);
    app::GameSetup::Open(world, "Game");
    engine::sdl::SdlOffscreen image(540, 960, engine::SpriteCatalog::Shared(), app::GameSetup::FontFile());
    // The start scene hands over to the battle at the end of its first frame; the battle rises out of
    // the black between scenes over a third of a second.
    for (int frame = 0; frame < 24; ++frame) world.Step(1.0f / 60);
    image.Renderer().Attach(world);
    world.Step(1.0f / 60);
    image.Renderer().Detach();

    const engine::Camera& camera = *engine::Camera::Main(world);
    auto pixelAt = [&](engine::Vec2 point) {
        engine::Vec2 screen = camera.WorldToScreenPoint(point, {540, 960});
        return image.PixelAt(static_cast<int>(screen.x), 960 - 1 - static_cast<int>(screen.y));
    };
    auto differsFromBackground = [&](SDL_Color c) {
        engine::Color bg = camera.backgroundColor;
        auto far = [](Uint8 channel, float expected) { return std::abs(channel - expected * 255) > 8; };
        return far(c.r, bg.r) || far(c.g, bg.g) || far(c.b, bg.b);
    };

    EXPECT_FALSE(differsFromBackground(pixelAt({0, 5})));
    EXPECT_TRUE(differsFromBackground(pixelAt({2.2f, -0.6f}))) << "arena floor";
    EXPECT_TRUE(differsFromBackground(pixelAt({0, 0.8f}))) << "boss";
    // The boss's robe is violet: blue over green, unlike the grey-blue floor around it.
    SDL_Color robe = pixelAt({0, 0.4f});
    EXPECT_GT(robe.b, robe.g + 40);
}

}  // namespace
